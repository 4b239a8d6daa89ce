/*
 * Ties the veil to the slide's progress and turns off the buttons' colliders when asked. The
 * subscription is made before PopUpBase::Awake, which may start the opening.
 */
#include "framework/popup/SimpleImagePopUpBase.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider.h"
#include "framework/pages/UIButtonLockableBase.h"
#include "framework/pages/UIButtonSimpleBase.h"

namespace orvanta {

void SimpleImagePopUpBase::Awake() {
    _tick = EnableDisableAnimationTick.Subscribe([this](float value) { OnTick(value); });
    PopUpBase::Awake();
}

void SimpleImagePopUpBase::DisableTouches() {
    // Buttons that are unset or have no collider are skipped.
    auto off = [](engine::Component* button) {
        if (!button) return;
        if (auto* collider = button->GetSceneObject().GetComponent<engine::BoxCollider>())
            collider->SetEnabled(false);
    };
    off(YesButton.Get());
    off(LaterButton.Get());
    off(CancelButton.Get());
    off(CancelCrossButton.Get());
}

} // namespace orvanta
