/*
 * Keeps the state shared by lockable buttons and drops a hold when something interrupts it: lost
 * focus, a pause, a resize, disabling or a second pointer. These all lead to CancelHold, which
 * relies on the derived Unpress to stop the timer.
 */
#include "framework/pages/UIButtonLockableBase.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "framework/child-lock/UIChildLockBannerBase.h"

namespace orvanta {

void UIButtonLockableBase::ResetShared() {
    _currentBanner.Reset();
    _ownerOfBanner.Reset();
    _pressedButton.Reset();
}

void UIButtonLockableBase::DestroyBanner() {
    if (UIChildLockBannerBase* banner = _currentBanner.Get()) {
        engine::SceneObject& object = banner->GetSceneObject();
        object.SetActive(false);
        object.GetScene().Destroy(object);
    }
    _currentBanner.Reset();
    _ownerOfBanner.Reset();
}

void UIButtonLockableBase::CancelHold() {
    if (!UseChildLock) return;
    if (IsHeld()) Unpress();
    // Unpress may leave the banner to finish by itself; here it goes at once, even if the button
    // was already released but still owns it.
    if (OwnsBanner()) DestroyBanner();
}

bool UIButtonLockableBase::AnotherPointerDown() const {
    const engine::Input& input = GetScene().GetInput();
    int down = input.GetMouseButton(0) ? 1 : 0;
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled)
            ++down;
    // One finger alone counts 1 and may hold; two active touches count 2 and block it.
    return down > 1;
}

void UIButtonLockableBase::Update() {
    if (UseChildLock && IsHeld() && AnotherPointerDown()) CancelHold();
}

void UIButtonLockableBase::OnEnable() {
    _screenResized =
        GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { CancelHold(); });
}

void UIButtonLockableBase::OnDisable() {
    _screenResized.Release();
    // The held button is shared, so leaving it set would keep other buttons from starting a hold.
    CancelHold();
}

void UIButtonLockableBase::OnApplicationFocus(bool focused) {
    if (!focused) CancelHold();
}

void UIButtonLockableBase::OnApplicationPause(bool paused) {
    if (paused) CancelHold();
}

} // namespace orvanta
