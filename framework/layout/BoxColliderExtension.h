#pragma once

namespace orvanta {

// How far the touch area of a corner widget reaches beyond the widget.
enum class BoxColliderExtension { None = 0, Equally = 1, FillCorner = 2, EquallyAndFillCorner = 3 };

} // namespace orvanta
