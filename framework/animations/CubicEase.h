/*
 * Starts slowly by cubing the progress, so 0.5 gives 0.125.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

class CubicEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return t * t * t; }
};

} // namespace orvanta
