#include "framework/child-lock/UIChildLockBannerBalloonBase.h"

#include "engine/core/Scene.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/pages/DispatcherTimer.h"
#include "framework/pages/UIButtonLockableBase.h"

namespace orvanta {

void UIChildLockBannerBalloonBase::ShowCount(unsigned seconds) {
    _seconds = seconds;
    SetSeconds(seconds);
    SetSuffix(seconds);
}

void UIChildLockBannerBalloonBase::DropCountdown() {
    _countdownTick.Release();
    if (DispatcherTimer* t = _countdownTimer.Get()) {
        t->Stop();
        GetScene().Destroy(*t);
    }
    _countdownTimer.Reset();
}

void UIChildLockBannerBalloonBase::Show(UIButtonLockableBase& button) {
    UIButtonLockableBase* previous = _currentButton.Get();
    if (previous != &button) {
        // A button left mid-swell gets its own size back before the balloon moves on.
        if (previous) previous->GetTransform().SetLocalScale(_initScaleOfButton);
        _initScaleOfButton = button.GetTransform().GetLocalScale();
    }
    // On a restart of the same button the size from before the first swell is kept, so an
    // early second press cannot make a swollen size the one restored later.
    _currentButton = &button;
    DrawBanner(button);

    DropCountdown();
    ShowCount(3);
    DispatcherTimer& countdown = GetSceneObject().AddComponent<DispatcherTimer>();
    countdown.IsLooped = true;
    countdown.Interval = engine::Seconds(CountdownStepSeconds);
    _countdownTimer = &countdown;
    _countdownTick =
        countdown.Tick.Subscribe([this](DispatcherTimer* timer, const engine::EventArgs&) {
            if (_seconds > 1) ShowCount(_seconds - 1);
            if (_seconds <= 1) timer->Stop();
        });
    countdown.Begin();

    ScaleButton(1, SwellScale);
    CreateHideAnimation();
}

void UIChildLockBannerBalloonBase::Finish() {
    DropCountdown();
    ShowCount(3);
    ScaleButton(SwellScale, 1);
    if (DispatcherTimer* t = _timerBeforeHide.Get()) t->Begin();
}

void UIChildLockBannerBalloonBase::ScaleButton(float from, float to) {
    if (Storyboard* old = _scalingStoryboard.Get()) old->Stop();
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<DoubleAnimation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(SwellSeconds);
    animation.Tick.Add([this](const SimpleAnimationBase::Value& value) {
        if (UIButtonLockableBase* b = _currentButton.Get()) {
            // Relative to the button's own size, so a scaled button swells by 15 % too.
            const float v = std::get<float>(value);
            b->GetTransform().SetLocalScale(_initScaleOfButton * v);
        }
    });
    _scalingStoryboard = &storyboard;
    storyboard.Begin();
}

void UIChildLockBannerBalloonBase::OnDestroy() {
    if (UIButtonLockableBase* b = _currentButton.Get())
        b->GetTransform().SetLocalScale(_initScaleOfButton);
}

} // namespace orvanta
