/*
 * Runs the clock shared by the animations: OnTick advances time, has the derived class produce a
 * value and passes it to the Tick handlers.
 */
#include "framework/animations/SimpleAnimationBase.h"

#include "framework/animations/Linear.h"

namespace orvanta {

SimpleAnimationBase::SimpleAnimationBase() : _easingFunction(std::make_unique<Linear>()) {}

void SimpleAnimationBase::SetEasingFunction(std::unique_ptr<EasingFunctionBase> easing) {
    _easingFunction = easing ? std::move(easing) : std::make_unique<Linear>();
}

void SimpleAnimationBase::InitAnimation() {
    _durationSec = static_cast<float>(Duration.count());
    _timeStateSec = static_cast<float>(BeginTime.count());
    IsEnabled = true;
}

void SimpleAnimationBase::OnTick(float timeDelta) {
    _timeStateSec += timeDelta;
    if (_timeStateSec < 0) return;
    if (Tick.Empty()) return;
    const Value v = InternalTick();
    Tick.Invoke(v);
}

bool SimpleAnimationBase::EndPassIfDue() {
    if (_timeStateSec < _durationSec) return false;
    if (AutoReverse) {
        SwapFromTo();
        // Called after the swap because the virtual override may recompute its delta from the new
        // ends; the clock restarts at BeginTime.
        InitAnimation();
        // Leaves a single return pass: 0 to 1, then 1 to 0, then disabled.
        if (!RepeatForever) AutoReverse = false;
    } else {
        IsEnabled = false;
        _timeStateSec = 0;
    }
    return true;
}

} // namespace orvanta
