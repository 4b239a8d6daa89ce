/*
 * Names nine points of a rectangle and maps each to fractions of its width and height, y growing
 * upward, so Top is {0.5, 1}.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0..1 from the bottom-left corner.
constexpr Vector2 PivotOffset(UIPivot p) {
    switch (p) {
    case UIPivot::TopLeft:
        return {0, 1};
    case UIPivot::Top:
        return {0.5f, 1};
    case UIPivot::TopRight:
        return {1, 1};
    case UIPivot::Left:
        return {0, 0.5f};
    case UIPivot::Center:
        return {0.5f, 0.5f};
    case UIPivot::Right:
        return {1, 0.5f};
    case UIPivot::BottomLeft:
        return {0, 0};
    case UIPivot::Bottom:
        return {0.5f, 0};
    case UIPivot::BottomRight:
        return {1, 0};
    }
    // Reached only by a value outside the named ones, which is treated as the centre.
    return {0.5f, 0.5f};
}

} // namespace engine
