/*
 * Gives a popup's button objects a new application button wired to one action. Simple and Locked
 * keep the same order: check the object and the current application, drop the old buttons, create
 * the new one, then add the action to Click. When the check fails nothing is dropped, so the
 * template's button stays.
 */
#include "framework/popup/PopUpButtons.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControl.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/UIButtonLockable.h"
#include "framework/pages/UIButtonSimple.h"

#include <vector>

namespace orvanta {

namespace {
void DropTemplateButtons(engine::SceneObject& object) {
    std::vector<UIButtonSimpleBase*> old;
    object.GetComponents<UIButtonSimpleBase>(old);
    for (UIButtonSimpleBase* button : old) {
        // Disabling first means the old button's shutdown does not depend on when Destroy takes
        // effect.
        button->SetEnabled(false);
        object.GetScene().Destroy(*button);
    }
}
} // namespace

void PopUpButtons::OnClick(UIButtonSimpleBase* button, std::function<void()> action) {
    if (!button) return;
    // The action is called without a check, so it must not be empty: calling an empty
    // std::function throws.
    button->Click.Add([action = std::move(action)](UIButtonSimpleBase*, const engine::EventArgs&) { action(); });
}

UIButtonSimpleBase* PopUpButtons::Simple(engine::SceneObject* object, std::function<void()> action) {
    EntryPointBase* app = EntryPointBase::Current.Get();
    if (!object || !app) return nullptr;
    DropTemplateButtons(*object);
    UIButtonSimpleBase& button = app->CreateUiButtonSimple(*object);
    OnClick(&button, std::move(action));
    return &button;
}

UIButtonLockableBase* PopUpButtons::Locked(engine::SceneObject* object, std::function<void()> action) {
    EntryPointBase* app = EntryPointBase::Current.Get();
    if (!object || !app) return nullptr;
    DropTemplateButtons(*object);
    UIButtonLockableBase& button = app->CreateUiButtonLockable(*object);
    button.UseChildLock = true;
    button.ShowBanner = true;
    OnClick(&button, std::move(action));
    return &button;
}

void PopUpButtons::GoBack() {
    if (auto& nav = EntryPointBase::NavigationController) nav->GoBack();
}

} // namespace orvanta
