/*
 * Shows a drag as a chain of clip events and glides. Play places the hand and the carried object
 * and sets a trigger; the clips report back by name to OnClipEvent, which starts the next move. In
 * the drag, Taken moves hand and object together. In the tap variant, Tapped moves the hand alone
 * and TargetTapped sends the object after it. The moves share the base's single glide, so starting
 * one ends the one before.
 */
#include "framework/hand-hint/DragHandHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace orvanta {

// The other two overloads end up here. It stores the settings without moving anything; Play does
// the placing.
void DragHandHint::Init(engine::Vector2 from, engine::Vector2 to, float movingTime,
                        engine::Transform* objectToMove, bool needMoveBack, float movingBackTime,
                        engine::Vector2 attachPointOffset, bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    MovingTimeSeconds = movingTime;
    ObjectToMove = objectToMove;
    NeedMoveObjectBack = needMoveBack;
    MovingBackTimeSeconds = movingBackTime;
    AttachPointOffset = attachPointOffset;
}

void DragHandHint::Init(engine::Vector2 from, engine::Vector2 to, float movingTime,
                        engine::Transform* objectToMove, bool needMoveBack, float movingBackTime,
                        bool isLocalPosition) {
    Init(from, to, movingTime, objectToMove, needMoveBack, movingBackTime, {}, isLocalPosition);
}

void DragHandHint::Init(engine::Vector2 from, engine::Vector2 to, float movingTime,
                        engine::Transform* objectToMove, bool isLocalPosition) {
    Init(from, to, movingTime, objectToMove, false, 0, {}, isLocalPosition);
}

void DragHandHint::Play() {
    _isAnimating = true;
    // An assigned target object overrides TargetPosition. Its place is read now and not tracked
    // afterwards.
    if (TargetObject) {
        const engine::Vector3 p = TargetObject->GetTransform().GetPosition();
        TargetPosition = {p.x, p.y};
        _targetObject = TargetObject;
    }
    UpdateInitPosition();
    // The offset applies to the hand only. With a start of (2, 3) and an offset of (0.5, -1) the
    // hand goes to (2.5, 2) while the object sits at (2, 3).
    UpdatePosition(Root(), InitPosition + AttachPointOffset);
    if (ObjectToMove) UpdatePosition(*ObjectToMove, InitPosition);
    if (Animator) Animator->SetTrigger(TapToPlace ? TapItemTrigger : PressTrigger);
}

void DragHandHint::OnClipEvent(const std::string& name) {
    if (name == "Taken") {
        // Here the glide has begun before the pressed callback runs; for Tapped the callback comes
        // first.
        StartMove();
        OnPressed();
    } else if (name == "Tapped") {
        OnPressed();
        StartTapMove();
    } else if (name == "TargetTapped") {
        GlideObjectToTarget();
    } else if (name == "VisualUnpressed") {
        OnUnpressed();
    } else if (name == "UnpressFinished") {
        // Only this event or Stop ends the animating state; the end of a glide does not.
        _isAnimating = false;
    }
}

void DragHandHint::StartMove() {
    Glide(InitPosition, TargetPosition, MovingTimeSeconds,
          [this](engine::Vector2 p) {
              UpdatePosition(Root(), p + AttachPointOffset);
              if (ObjectToMove) UpdatePosition(*ObjectToMove, p);
          },
          [this] {
              if (Animator) Animator->SetTrigger(UnpressTrigger);
              // The way back starts only after the forward glide is done, and it carries the
              // object alone while the hand lets go at the target.
              if (NeedMoveObjectBack && ObjectToMove) MoveObjectBack();
          });
}

void DragHandHint::StartTapMove() {
    Glide(InitPosition, TargetPosition, MovingTimeSeconds,
          [this](engine::Vector2 p) { UpdatePosition(Root(), p + AttachPointOffset); },
          [this] {
              if (Animator) Animator->SetTrigger(TapTargetTrigger);
          });
}

void DragHandHint::GlideObjectToTarget() {
    // With nothing to carry, the callback is still owed to the listener, so it runs at once
    // instead of after the glide.
    if (!ObjectToMove) {
        OnUnpressed();
        return;
    }
    Glide(InitPosition, TargetPosition, TapGlideSeconds,
          [this](engine::Vector2 p) {
              if (ObjectToMove) UpdatePosition(*ObjectToMove, p);
          },
          [this] { OnUnpressed(); });
}

void DragHandHint::MoveObjectBack() {
    // The forward ends swapped, without the attach offset, as the object never had it.
    Glide(TargetPosition, InitPosition, MovingBackTimeSeconds,
          [this](engine::Vector2 p) {
              if (ObjectToMove) UpdatePosition(*ObjectToMove, p);
          },
          nullptr);
}

// Also reached through the base's OnDisable, so the stopped callback runs on disabling too, even
// if nothing was playing. The carried object is left where the glide had brought it.
void DragHandHint::Stop() {
    _isAnimating = false;
    StopGlide();
    if (Animator) {
        // Clears triggers that may still be pending, so that none of them pulls the hand out of
        // idle later.
        Animator->ResetTrigger(PressTrigger);
        Animator->ResetTrigger(UnpressTrigger);
        Animator->ResetTrigger(TapItemTrigger);
        Animator->ResetTrigger(TapTargetTrigger);
        if (Animator->IsActiveAndEnabled()) Animator->Play(IdleState);
    }
    OnStopped();
}

void DragHandHint::Update() {
    HandHintBase::Update();
    // Reacts to a newly assigned target only. A glide under way keeps the end point it was started
    // with.
    if (TargetObject && TargetObject != _targetObject.Get()) {
        const engine::Vector3 p = TargetObject->GetTransform().GetPosition();
        TargetPosition = {p.x, p.y};
        _targetObject = TargetObject;
    }
}

void DragHandHint::OnPressed() {
    if (_onpressed) _onpressed();
}

void DragHandHint::OnUnpressed() {
    if (_unpressed) _unpressed();
}

void DragHandHint::OnStopped() {
    if (_stopped) _stopped();
}

} // namespace orvanta
