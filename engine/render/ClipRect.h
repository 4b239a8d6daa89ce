#pragma once

namespace engine {

// A clip rectangle in SDL pixels (top-left origin, y down).
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const ClipRect&) const = default;
};

} // namespace engine
