#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

// Pulls back before it moves (or overshoots in EaseOut) by Amplitude.
class BackEase final : public EasingFunctionBase {
public:
    float Amplitude = 1.70158f;

protected:
    float Function(float t) const override { return t * t * ((Amplitude + 1.0f) * t - Amplitude); }
};

} // namespace orvanta
