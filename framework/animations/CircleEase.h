/*
 * Follows a quarter circle, so 0.6 gives 0.2; beyond 1 the root is NaN.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

#include <cmath>

namespace orvanta {

class CircleEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return 1.0f - std::sqrt(1.0f - t * t); }
};

} // namespace orvanta
