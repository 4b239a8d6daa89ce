#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventArgs.h"
#include "engine/core/TimeSpan.h"

namespace orvanta {

// A one-shot or looping timer counted in the engine's fixed step, so every interval is
// quantised to that step. A tick comes once the time left drops below zero.
class DispatcherTimer final : public engine::Component {
public:
    int IntervalMilliseconds = 0; // used when Interval is not positive
    engine::TimeSpan Interval{0};
    bool IsEnabled = false;
    bool IsLooped = false;
    bool StopOnDisable = true;
    bool DestroyOnDisable = false;
    engine::Event<DispatcherTimer*, const engine::EventArgs&> Tick;

    void Begin();
    // Stops counting; the time left stays as it was.
    void Stop() { IsEnabled = false; }

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    float _currectTimerState = 0; // seconds left to the next tick
};

} // namespace orvanta
