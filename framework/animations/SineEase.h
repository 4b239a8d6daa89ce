/*
 * Follows a quarter of a cosine wave, so 0.5 gives about 0.293.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

#include <cmath>

namespace orvanta {

class SineEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return 1.0f - std::cos(t * 1.5707964f); }
};

} // namespace orvanta
