/*
 * Repeats a tapping hand at TargetPosition for as long as its timer runs. Each tick arms the next
 * one and then plays the hand; restarting the timer puts the hint off by a full interval. StopHint
 * ends just the hand, StopHintTimer just the timer.
 */
#include "game/controllers/TapHintController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/hand-hint/TapHandHint.h"
#include "framework/pages/DispatcherTimer.h"

namespace game {

void TapHintController::RestartHintTimer(engine::TimeSpan timeSpan) {
    StopHint();
    if (_hintTimer) {
        _hintTimer->Stop();
        GetScene().Destroy(*_hintTimer);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval = timeSpan;
    _hintTimer = timer;
    _hintTick = timer.Tick.Subscribe([this](orvanta::DispatcherTimer*, const engine::EventArgs&) {
        // Restarting stops the hand, so it must come before ShowHint.
        RestartHintTimer();
        ShowHint();
    });
    timer.Begin();
}

void TapHintController::StopHint() {
    if (TapHandHint) TapHandHint->Stop();
}

void TapHintController::StopHintTimer() {
    if (_hintTimer) _hintTimer->Stop();
}

void TapHintController::ShowHint() {
    if (!TapHandHint) {
        GetScene().GetLog().Warning("Tap hint controller has no hand", GetName());
        return;
    }
    // A target at (50, 300) has the hand start at (50, 200).
    TapHandHint->Init({TargetPosition.x, TargetPosition.y - 100}, TargetPosition,
                      engine::Seconds(0.5), true);
    TapHandHint->Play();
}

} // namespace game
