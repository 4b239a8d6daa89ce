/*
 * Swings around 0 with growing strength before reaching 1 at the end.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

namespace orvanta {

class ElasticEase final : public EasingFunctionBase {
protected:
    float Function(float t) const override;
};

} // namespace orvanta
