/*
 * Shows a swipe in any of four directions with one clip that runs left to right. Play puts the
 * root at the start place, then mirrors or turns the hint's own transform, so the start place is
 * not affected.
 */
#include "framework/hand-hint/SwipeHandHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace orvanta {

void SwipeHandHint::Init(engine::Vector2 from, SwipeDirection direction, bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    Direction = direction;
}

void SwipeHandHint::Play() {
    _isAnimating = true;
    UpdateInitPosition();
    UpdatePosition(Root(), InitPosition);
    // Every play starts unturned and unmirrored, whatever the last direction was.
    engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles({});
    t.SetLocalScale({1, 1, 1});
    switch (Direction) {
    case SwipeDirection::LeftToRight:
        break;
    case SwipeDirection::RightToLeft:
        t.SetLocalScale({-1, 1, 1});
        break;
    case SwipeDirection::BottomToTop:
        // A quarter turn about z points the rightward path up; the opposite turn below points it
        // down.
        t.SetLocalEulerAngles({0, 0, 90});
        break;
    case SwipeDirection::TopToBottom:
        t.SetLocalEulerAngles({0, 0, -90});
        break;
    }
    PlayState("hand_swipe");
}

void SwipeHandHint::OnClipEvent(const std::string& name) {
    // Only the flag changes; the animator is left as it is.
    if (name == "Finished") _isAnimating = false;
}

void SwipeHandHint::Stop() {
    _isAnimating = false;
    // Stop also runs on disabling, when the animator may be inactive.
    if (Animator && Animator->IsActiveAndEnabled()) PlayState("Idle");
}

} // namespace orvanta
