#pragma once

#include "engine/anim/AnimationCurve.h"
#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

// An easing shaped by a keyed curve: the core is the curve's value at t (held at the first and
// last keys' values outside them). An empty curve gives 0.
class CurveEase final : public EasingFunctionBase {
public:
    engine::AnimationCurve Curve;

protected:
    float Function(float t) const override { return Curve.Evaluate(t); }
};

} // namespace orvanta
