#include "framework/animations/ElasticEase.h"

#include <cmath>

namespace orvanta {

float ElasticEase::Function(float t) const {
    if (t == 1.0f) return 1.0f;
    const float v = t - 1.0f;
    // The order of operations is part of the curve: its value at t = 0 is about -0.000488.
    float a = v + -0.075f;
    a *= -6.2831855f;
    a /= 0.3f;
    return std::pow(2.0f, 10.0f * v) * std::sin(a);
}

} // namespace orvanta
