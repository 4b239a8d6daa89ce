#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace orvanta {

class UIButtonLockableBase;
class UIButtonSimpleBase;

// Turns a popup's plain button objects into the application's buttons, replacing whatever
// button the template gave them, so each button answers one way only.
class PopUpButtons {
public:
    // A plain button whose click runs the action; null when there is no object or application.
    static UIButtonSimpleBase* Simple(engine::SceneObject* object, std::function<void()> action,
                                      engine::Subscription& subscription);
    // A button that acts only after the child lock's hold (the banner shows the grown-up how).
    static UIButtonLockableBase* Locked(engine::SceneObject* object, std::function<void()> action,
                                        engine::Subscription& subscription);
    // The navigation controller goes back (closing the popup on top).
    static void GoBack();
};

} // namespace orvanta
