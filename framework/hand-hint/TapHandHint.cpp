/*
 * Runs a tap as a chain: Play sets the hand at its start and plays the appearing clip, the
 * Appeared event starts the glide to the target, and the glide's end plays the tapping clip. A
 * Finished event or Stop clears the animating flag.
 */
#include "framework/hand-hint/TapHandHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace orvanta {

void TapHandHint::Init(engine::Vector2 from, engine::Vector2 to, engine::TimeSpan movingTime,
                       bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    // The count is used as seconds.
    MovingTimeSeconds = static_cast<float>(movingTime.count());
}

void TapHandHint::Play() {
    _isAnimating = true;
    // A move still running from the last play would drag the hand off its start place.
    StopGlide();
    if (TargetObject) {
        const engine::Vector3 p = TargetObject->GetTransform().GetPosition();
        TargetPosition = {p.x, p.y};
        _targetObject = TargetObject;
    }
    UpdateInitPosition();
    UpdatePosition(Root(), InitPosition);
    PlayState("hand_Appears");
}

void TapHandHint::OnClipEvent(const std::string& name) {
    if (name == "Appeared")
        Move();
    else if (name == "Finished")
        _isAnimating = false;
}

void TapHandHint::Move() {
    // Both ends are copied as the glide starts, so a target assigned before the Appeared event
    // counts, while a later one does not bend the move.
    Glide(InitPosition, TargetPosition, MovingTimeSeconds,
          [this](engine::Vector2 p) { UpdatePosition(Root(), p); },
          [this] { PlayState("hand_Taps"); });
}

void TapHandHint::Stop() {
    _isAnimating = false;
    StopGlide();
    // Checked first because disabling the hint also leads here.
    if (Animator && Animator->IsActiveAndEnabled()) PlayState("hand_Idle");
}

void TapHandHint::Update() {
    HandHintBase::Update();
    // Compares with the object last read, so a target that merely moves is not followed.
    if (TargetObject && TargetObject != _targetObject.Get()) {
        const engine::Vector3 p = TargetObject->GetTransform().GetPosition();
        TargetPosition = {p.x, p.y};
        _targetObject = TargetObject;
    }
}

} // namespace orvanta
