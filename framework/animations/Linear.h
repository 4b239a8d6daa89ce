/*
 * Returns progress unchanged, which stays a straight line in all four easing modes.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

class Linear final : public EasingFunctionBase {
protected:
    float Function(float t) const override { return t; }
};

} // namespace orvanta
