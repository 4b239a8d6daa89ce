/*
 * Runs the hold that unlocks a button: a press starts a timer and a banner, the timer's tick
 * performs the action, and letting go or dragging out stops both. Without UseChildLock a click
 * acts at once and the rest stays idle. The held button, the banner and its owner are shared
 * statics, so the steps check whether this button holds or owns them.
 */
#include "framework/pages/UIButtonLockable.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UIWidget.h"
#include "framework/application/EntryPointBase.h"
#include "framework/child-lock/UIChildLockBannerBase.h"
#include "framework/pages/DispatcherTimer.h"

namespace orvanta {

void UIButtonLockable::Start() {
    UIButtonLockableBase::Start();
    // The timer is made only past this point, so UseChildLock has to be set before Start.
    if (!UseChildLock) return;
    if (!ChildLockTemplate && EntryPointBase::Current)
        ChildLockTemplate = EntryPointBase::Current->ChildLockTemplate;
    DispatcherTimer* timer = GetComponent<DispatcherTimer>();
    if (!timer) timer = &GetSceneObject().AddComponent<DispatcherTimer>();
    timer->Interval = engine::Milliseconds(UnlockHoldMilliseconds);
    _unlockTimer = timer;
    _unlockTick = timer->Tick.Subscribe([this](DispatcherTimer*, const engine::EventArgs&) {
        // The timer may run before this frame's check of the other pointers.
        if (AnotherPointerDown()) {
            CancelHold();
            return;
        }
        HandleUsersAction();
        // This tick does not clear _pressedButton. The later release still reaches Unpress, where
        // FinishBanner finds no owned banner and returns.
        if (DispatcherTimer* t = _unlockTimer.Get()) t->Stop();
        DestroyBanner();
    });
}

void UIButtonLockable::OnClick() {
    if (!UseChildLock) HandleUsersAction();
}

void UIButtonLockable::OnPress(bool isDown) {
    if (!UseChildLock) return;
    if (isDown) {
        // A press while another button is held is ignored, and so is its release, because IsHeld
        // is false for this button.
        if (!_pressedButton && !AnotherPointerDown()) Press();
    } else if (IsHeld()) {
        Unpress();
    }
}

void UIButtonLockable::OnDragOut() {
    if (UseChildLock && IsHeld()) Unpress();
}

void UIButtonLockable::Press() {
    _pressedButton = &GetSceneObject();
    if (DispatcherTimer* timer = _unlockTimer.Get()) timer->Begin();
    TuneBanner();
    // Set after TuneBanner, which needs the previous owner: set earlier, a banner taken over from
    // another button would be restarted instead of moved or replaced.
    _ownerOfBanner = &GetSceneObject();
}

void UIButtonLockable::CreateBanner() {
    if (!ChildLockTemplate) {
        GetScene().GetLog().Warning(
            "a child-locked button has no ChildLockTemplate; holding without a banner", GetName());
        return;
    }
    engine::SceneObject& copy = ChildLockTemplate->Instantiate(GetScene(), &GetTransform());
    // Like AddChild, but the copy keeps the layer the template gave it.
    engine::Transform& t = copy.GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    auto* banner = copy.GetComponent<UIChildLockBannerBase>();
    if (!banner) {
        GetScene().GetLog().Error("the ChildLockTemplate has no child-lock banner", GetName());
        // _currentBanner stays empty on this path, so the hold goes on without a banner.
        copy.SetActive(false);
        GetScene().Destroy(copy);
        return;
    }
    _currentBanner = banner;
    banner->Show(*this);
}

void UIButtonLockable::TuneBanner() {
    UIChildLockBannerBase* banner = _currentBanner.Get();
    if (!banner && ShowBanner) {
        CreateBanner();
    } else if (banner && !OwnsBanner() && ShowBanner) {
        // A banner made from another template is replaced by ours; one of ours moves over.
        if (banner->GetSceneObject().GetPrefab() != ChildLockTemplate.get()) {
            DestroyBanner();
            CreateBanner();
        } else {
            banner->Reattach(*this);
        }
    } else if (banner && OwnsBanner()) {
        banner->Restart(*this);
    }
}

void UIButtonLockable::Unpress() {
    _pressedButton.Reset();
    if (DispatcherTimer* timer = _unlockTimer.Get()) timer->IsEnabled = false;
    FinishBanner();
}

void UIButtonLockable::FinishBanner() {
    UIChildLockBannerBase* banner = _currentBanner.Get();
    if (!banner || !OwnsBanner()) return;
    if (auto* stretch = GetComponent<engine::UIStretch>()) stretch->SetEnabled(true);
    banner->Finish();
}

} // namespace orvanta
