/*
 * Starts very slowly by taking the fifth power, so 0.5 gives 0.03125.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

class QuinticEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return t * t * t * t * t; }
};

} // namespace orvanta
