/*
 * Doubles with each tenth of progress; the start returns exactly 0 instead of 2^-10.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

#include <cmath>

namespace orvanta {

class ExponentialEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
};

} // namespace orvanta
