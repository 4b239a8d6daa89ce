#pragma once

namespace engine {

// Nine-slice borders of a sprite in layout units: the edges that keep their size when the
// sprite is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

} // namespace engine
