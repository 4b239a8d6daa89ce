/*
 * Runs a loop of waiting and flying: ScheduleNext starts a random wait, Fly plays the animation
 * once, and its completion schedules the next wait. OnDisable breaks the loop by removing the
 * timer and dropping both subscriptions, and OnEnable starts it afresh.
 */
#include "game/pages/tower/CometController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/pages/DispatcherTimer.h"

namespace game::tower {

void CometController::OnEnable() { ScheduleNext(); }

void CometController::OnDisable() {
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    _timer.Reset();
    _tick = {};
    _completed = {};
    // A comet cut off mid-flight would hang in the sky when the page shows again; the setup
    // pose shows nothing.
    if (SkeletonComet) SkeletonComet->ClearTracks();
}

// Removes the old timer before adding its successor, so a single wait is pending at a time.
void CometController::ScheduleNext() {
    if (_timer) {
        _timer->Stop();
        GetScene().Destroy(*_timer);
    }
    auto& timer = GetSceneObject().AddComponent<orvanta::DispatcherTimer>();
    timer.Interval =
        engine::Seconds(static_cast<double>(GetScene().GetRandom().Range(MinSeconds, MaxSecondsExclusive)));
    _tick = timer.Tick.Subscribe([this](orvanta::DispatcherTimer*, const engine::EventArgs&) { Fly(); });
    _timer = timer;
    timer.Begin();
}

void CometController::Fly() {
    if (Comet)
        Comet->SetLocalPosition(
            {static_cast<float>(GetScene().GetRandom().Range(MinX, MaxXExclusive)), 0, 0});
    if (!SkeletonComet) return;
    SkeletonComet->ClearTracks();
    // The next wait begins when the flight ends, so the time between two starts is the wait plus
    // the flight.
    if (auto entry = SkeletonComet->SetAnimation(0, Animation, false))
        _completed = entry->Completed.Subscribe([this](engine::TrackEntry&) { ScheduleNext(); });
}

} // namespace game::tower
