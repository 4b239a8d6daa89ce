/*
 * Runs the end of the splash with two components added to its own object: a timer waits
 * TimeToShowSeconds, then a storyboard sends the fade's values out through AnimationTick.
 * StartHide may be called again while the timer runs, which replaces the timer, but does nothing
 * once _fading is set. When the storyboard completes, the finish event goes out before
 * FinalizeSpalsh destroys the object.
 */
#include "framework/splash-screen/SplashScreenPageBase.h"

#include "engine/core/Scene.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/pages/DispatcherTimer.h"

namespace orvanta {

void SplashScreenPageBase::StartHide(engine::TimeSpan timeToShow) {
    // The new time replaces the configured one and stays for later calls without an argument.
    TimeToShowSeconds = static_cast<float>(timeToShow.count());
    StartHide();
}

void SplashScreenPageBase::StartHide() {
    // A call while the splash waits times the wait anew; once the fade runs it is too late.
    // Either way the start is announced once.
    if (_fading) return;
    if (DispatcherTimer* pending = _showTimer.Get()) GetScene().Destroy(*pending);
    auto& timer = GetSceneObject().AddComponent<DispatcherTimer>();
    _showTimer = &timer;
    timer.Interval = engine::Seconds(TimeToShowSeconds);
    timer.Tick.Add([this](DispatcherTimer* t, const engine::EventArgs&) {
        GetScene().Destroy(*t);
        _showTimer.Reset();
        _fading = true;
        auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
        auto& fade = storyboard.Add<DoubleAnimation>();
        fade.From = 1;
        fade.To = 0;
        fade.Duration = engine::Seconds(TimeToDissolutionSeconds);
        fade.Tick.Add([this](const SimpleAnimationBase::Value& v) {
            AnimationTick.Invoke(std::get<float>(v));
        });
        storyboard.Completed.Add([this](Storyboard*, const engine::EventArgs&) {
            OnFinishHideEvent();
            FinalizeSpalsh();
        });
        // Announced before Begin, so listeners hear of the start ahead of the first fade value.
        OnStartHideEvent();
        storyboard.Begin();
    });
    timer.Begin();
}

void SplashScreenPageBase::FinalizeSpalsh() {
    GetSceneObject().SetActive(false);
    GetScene().Destroy(GetSceneObject());
}

} // namespace orvanta
