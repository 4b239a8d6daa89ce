#pragma once

namespace orvanta {

// A screen corner (or side middle) a widget is placed at.
enum class Position {
    LeftTop = 0,
    RightTop = 1,
    LeftBottom = 2,
    RightBottom = 3,
    LeftMiddle = 4,
    RightMiddle = 5
};

} // namespace orvanta
