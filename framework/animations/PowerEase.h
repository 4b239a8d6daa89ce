/*
 * Raises progress to a settable power: 3 turns 0.5 into 0.125.
 */
#pragma once

#include "framework/animations/EasingFunctionBase.h"

#include <cmath>

namespace orvanta {

class PowerEase final : public EasingFunctionBase {
public:
    float GetPower() const { return _power; }
    void SetPower(float power) { _power = power; }

protected:
    float Function(float t) const override { return std::pow(t, _power); }

private:
    // At power 0 pow returns 1 for any t.
    float _power = 0.0f;
};

} // namespace orvanta
