#pragma once

#include <cstdint>

namespace orvanta {

enum class PointerActionEnum : std::int32_t {
    Down = 0, // went down this frame
    Up = 1,   // lifted or cancelled this frame
    Move = 2, // down, moved or stayed put
};

} // namespace orvanta
