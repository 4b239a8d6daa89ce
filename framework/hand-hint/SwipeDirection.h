/*
 * Names the four swipe directions, each with an explicit number.
 */
#pragma once

namespace orvanta {

enum class SwipeDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

} // namespace orvanta
