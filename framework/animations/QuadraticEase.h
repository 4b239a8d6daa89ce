/*
 * Starts gently by squaring the progress, so 0.5 gives 0.25.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

class QuadraticEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return t * t; }
};

} // namespace orvanta
