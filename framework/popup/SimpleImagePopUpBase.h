#pragma once

#include "engine/core/Ref.h"
#include "framework/popup/PopUpBase.h"

namespace orvanta {

class UIButtonLockableBase;
class UIButtonSimpleBase;

// A dialog composed in its template with yes (child-lockable), later, cancel and cross
// buttons; the base slides the popup itself. The game's own popups derive from it.
class SimpleImagePopUpBase : public PopUpBase {
public:
    engine::Ref<UIButtonLockableBase> YesButton;
    engine::Ref<UIButtonSimpleBase> LaterButton;
    engine::Ref<UIButtonSimpleBase> CancelButton;
    engine::Ref<UIButtonSimpleBase> CancelCrossButton;

    engine::Transform* GetObjectForOpenCloseAnimation() override { return &GetTransform(); }
    virtual void OnTick(float value) = 0;
    // The buttons' colliders are off while the popup slides out.
    void DisableTouches() override;

protected:
    void Awake() override;

private:
    engine::Subscription _tick;
};

} // namespace orvanta
