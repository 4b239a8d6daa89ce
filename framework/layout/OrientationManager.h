#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/Screen.h"

namespace orvanta {

// Tells its listeners when the screen turns. The event is shared by the whole app, like the
// service registry, so a listener need not find the component; subscriptions end themselves.
class OrientationManager : public engine::Component {
public:
    static inline engine::Event<engine::ScreenOrientation> orientationChangedEvent;

    bool _debugMode = false; // log the orientation every frame

protected:
    void Start() override;
    void Update() override;

private:
    engine::ScreenOrientation _orientation = engine::ScreenOrientation::LandscapeLeft;
};

} // namespace orvanta
