#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace orvanta {

class UIButtonLockableBase;
class UIButtonSimpleBase;

// Turns a popup's plain button objects into the application's buttons, replacing whatever
// button the template gave them, so each button answers one way only. The action lives as
// long as the button, which goes with its popup.
class PopUpButtons {
public:
    // A plain button whose click runs the action; null when there is no object or application.
    static UIButtonSimpleBase* Simple(engine::SceneObject* object, std::function<void()> action);
    // A button that acts only after the child lock's hold (the banner shows the grown-up how).
    static UIButtonLockableBase* Locked(engine::SceneObject* object, std::function<void()> action);
    // Runs the action on a click of a button the template made (none: nothing).
    static void OnClick(UIButtonSimpleBase* button, std::function<void()> action);
    // The navigation controller goes back (closing the popup on top).
    static void GoBack();
};

} // namespace orvanta
