#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

// Four arcs that land at the end of the motion.
class BounceEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override;
};

} // namespace orvanta
