/*
 * Plugs a pair of rotations into the timing and end-of-pass steps of the base class.
 */
#pragma once

#include "framework/animations/SimpleAnimationBase.h"

namespace orvanta {

// Spherical interpolation from From to To, extrapolating for eased values outside [0, 1].
class QuaternionAnimation final : public SimpleAnimationBase {
public:
    engine::Quaternion From{};
    engine::Quaternion To{};

    void InitAnimation() override {
        SimpleAnimationBase::InitAnimation();
        // Must follow the base call, which sets IsEnabled to true.
        if (_timeStateSec > _durationSec) IsEnabled = false;
    }

protected:
    Value InternalTick() override {
        // Copied first because EndPassIfDue may swap the ends, and the pass must finish on its own
        // To.
        const engine::Quaternion to = To;
        if (EndPassIfDue()) return to;
        return engine::Quaternion::SlerpUnclamped(From, To, Eased());
    }
    void SwapFromTo() override { std::swap(From, To); }
};

} // namespace orvanta
