#pragma once

#include <limits>

namespace engine {

// a + b held at the int limits: stored counters (launches, coins, hat progress) come from a
// file anything may have written, and must not overflow.
constexpr int SaturatingAdd(int a, int b) {
    if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
    if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
    return a + b;
}

} // namespace engine
