#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventArgs.h"
#include "engine/ui/UIEventHandler.h"

namespace orvanta {

// A component on a touchable toolkit object that turns the user's action into Click.
class UIButtonSimpleBase : public engine::Component, public engine::UIEventHandler {
public:
    engine::Event<UIButtonSimpleBase*, const engine::EventArgs&> Click;

    // Raises Click; every kind of button acts through here.
    virtual void HandleUsersAction() { Click.Invoke(this, engine::EventArgs{}); }

protected:
    void OnDisable() override {}
};

} // namespace orvanta
