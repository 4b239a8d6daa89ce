/*
 * Adds up the finger's travel during a press and ends the button's hold once it reaches the limit.
 */
#include "game/grown-ups/HoldEndsOnSwipe.h"

#include "framework/pages/UIButtonLockable.h"

#include <cmath>

namespace game {

void HoldEndsOnSwipe::OnPress(bool isDown) {
    if (!isDown) return;
    _travel = 0;
    _ended = false;
}

void HoldEndsOnSwipe::OnDrag(engine::Vector2 delta) {
    // Travel never cancels out: 14 right and 10 back make 24, a swipe.
    _travel += std::fabs(delta.x) + std::fabs(delta.y);
    if (_ended || _travel < SwipePixels) return;
    _ended = true;
    if (orvanta::UIButtonLockable* button = Button.Get()) button->OnDragOut();
}

} // namespace game
