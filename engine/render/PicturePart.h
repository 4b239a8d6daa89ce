#pragma once

#include <compare>

namespace engine {

// A part of a picture, in 1/Whole steps of its width and height from the top left: the
// rasteriser makes only that part (a background taller than the screen, half a map tile).
struct PicturePart {
    static constexpr int Whole = 64;
    int left = 0, top = 0, right = Whole, bottom = Whole;
    bool IsWhole() const { return left == 0 && top == 0 && right == Whole && bottom == Whole; }
    float Left() const { return static_cast<float>(left) / Whole; }
    float Top() const { return static_cast<float>(top) / Whole; }
    float Width() const { return static_cast<float>(right - left) / Whole; }
    float Height() const { return static_cast<float>(bottom - top) / Whole; }
    auto operator<=>(const PicturePart&) const = default;
};

} // namespace engine
