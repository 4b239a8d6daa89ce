#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace game {

// The pages behind the start menu, built once the start menu's first frame is drawn, so
// start-up pays only for the page it shows. They are built at the start of the next frame,
// before anything handles input, or at once when something needs them sooner (BuildNow).
// Build makes them under an object that stays inactive until they are whole, so no component
// wakes before its fields are set; every page is then hidden until it is navigated to, as the
// pages built before start are.
class DeferredPages final : public engine::Component {
public:
    // Builds every deferred page under the given parent (the application's object's child).
    std::function<void(engine::SceneObject& pages)> Build;

    void BuildNow();
    bool IsBuilt() const { return _built; }

    // Ahead of every component that handles taps, behind the application's own start.
    int ExecutionOrder() const override { return -900; }

protected:
    void Update() override;

private:
    bool _firstFrameSeen = false;
    bool _built = false;
};

} // namespace game
