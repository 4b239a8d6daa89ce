/*
 * Counts down in fixed steps, raises Tick and then reloads or stops. With an Interval of 0.5 and a
 * step of 0.25 the time left runs 0.25, 0, -0.25, so the tick comes on the third step.
 */
#include "framework/pages/DispatcherTimer.h"

#include "engine/core/Scene.h"

namespace orvanta {

void DispatcherTimer::Begin() {
    IsEnabled = true;
    if (Interval.count() <= 0 && IntervalMilliseconds > 0) Interval = engine::Milliseconds(IntervalMilliseconds);
    _currectTimerState = static_cast<float>(Interval.count());
}

void DispatcherTimer::FixedUpdate() {
    if (!IsEnabled) return;
    _currectTimerState -= static_cast<float>(GetScene().GetTime().FixedDeltaTime());
    if (_currectTimerState >= 0) return;
    // The full interval is loaded again; the overshoot below zero is not carried into the next
    // round.
    _currectTimerState = static_cast<float>(Interval.count());
    Tick.Invoke(this, engine::EventArgs{});
    if (!IsLooped) IsEnabled = false;
}

void DispatcherTimer::OnDisable() {
    if (StopOnDisable) Stop();
    if (DestroyOnDisable) GetScene().Destroy(*this);
}

} // namespace orvanta
