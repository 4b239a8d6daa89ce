#pragma once

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/pages/UIButtonSimpleBase.h"

#include <memory>

namespace engine {
class SceneObject;
}

namespace orvanta {

class DispatcherTimer;
class UIChildLockBannerBase;

// A button that can demand a hold before it acts (the child lock). At most one lockable
// button is held in the whole app, and one child-lock banner exists at a time; both are
// shared by every lockable button.
class UIButtonLockableBase : public UIButtonSimpleBase {
public:
    bool UseChildLock = false;
    bool ShowBanner = true;
    // Empty: the application's ChildLockTemplate, taken at start.
    std::shared_ptr<const engine::Prefab> ChildLockTemplate;
    // Offset of the banner in widget sizes, read by the banner.
    engine::Vector2 ChildLockBannerShift{};
    int UnlockHoldMilliseconds = 2000;

    static UIChildLockBannerBase* CurrentBanner() { return _currentBanner.Get(); }
    static engine::SceneObject* OwnerOfBanner() { return _ownerOfBanner.Get(); }
    static engine::SceneObject* PressedButton() { return _pressedButton.Get(); }
    // Forgets the held button and the banner (the registry's reset calls it).
    static void ResetShared();
    // The banner removes itself after its fade: from then on there is none.
    static void ForgetBanner() {
        _currentBanner.Reset();
        _ownerOfBanner.Reset();
    }

    virtual void Press() {}
    virtual void Unpress() {}
    virtual void FinishBanner() {}

protected:
    void Start() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // A held button lets go as soon as another pointer is down.
    void Update() override;

    // More than one pointer on the screen (fingers and the mouse button): a palm, a second
    // hand or a sibling. The lock is for one steady finger only, so any other pointer down
    // anywhere stops a hold from starting and cancels one under way.
    bool AnotherPointerDown() const;
    // A hold that outlives the button's reason to be held (focus, pause, a resized screen that
    // moves the button under the finger, another finger) is dropped, never completed.
    void CancelHold();

    bool IsHeld() const { return _pressedButton.Get() == &GetSceneObject(); }
    bool OwnsBanner() const { return _ownerOfBanner.Get() == &GetSceneObject(); }
    // Deactivates and destroys the banner at once, whoever owns it.
    static void DestroyBanner();

    engine::Ref<DispatcherTimer> _unlockTimer;

    static inline engine::Ref<UIChildLockBannerBase> _currentBanner;
    static inline engine::Ref<engine::SceneObject> _ownerOfBanner;
    static inline engine::Ref<engine::SceneObject> _pressedButton;

private:
    engine::Subscription _screenResized;
};

} // namespace orvanta
