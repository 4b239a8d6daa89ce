#pragma once

#include <cstdint>

namespace orvanta {

enum class EasingMode : std::int32_t {
    EaseIn = 0,    // the core unchanged
    EaseOut = 1,   // the core mirrored in time and value
    EaseInOut = 2, // core in the first half, mirrored core in the second
    EaseOutIn = 3, // mirrored core in the first half, core in the second
};

} // namespace orvanta
