#include "framework/hand-hint/DragHandHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/Linear.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"

namespace orvanta {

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
    if (TargetObject) {
        const engine::Vector3 p = TargetObject->GetTransform().GetPosition();
        TargetPosition = {p.x, p.y};
        _targetObject = TargetObject;
    }
    UpdateInitPosition();
    UpdatePosition(Root(), InitPosition + AttachPointOffset);
    if (ObjectToMove) UpdatePosition(*ObjectToMove, InitPosition);
    if (Animator) Animator->SetTrigger(PressTrigger);
}

void DragHandHint::OnClipEvent(const std::string& name) {
    if (name == "Taken") {
        StartMove();
        OnPressed();
    } else if (name == "VisualUnpressed") {
        OnUnpressed();
    } else if (name == "UnpressFinished") {
        _isAnimating = false;
    }
}

void DragHandHint::StartMove() {
    if (_movingStoryboard) _movingStoryboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<Vector2Animation>();
    animation.From = InitPosition;
    animation.To = TargetPosition;
    animation.Duration = engine::Seconds(MovingTimeSeconds);
    animation.SetEasingFunction(std::make_unique<Linear>());
    _tick = animation.Tick.Subscribe([this](const SimpleAnimationBase::Value& v) {
        const engine::Vector2 p = std::get<engine::Vector2>(v);
        UpdatePosition(Root(), p + AttachPointOffset);
        if (ObjectToMove) UpdatePosition(*ObjectToMove, p);
    });
    _completed = storyboard.Completed.Subscribe([this](Storyboard*, const engine::EventArgs&) {
        if (Animator) Animator->SetTrigger(UnpressTrigger);
        if (NeedMoveObjectBack && ObjectToMove) MoveObjectBack();
    });
    _movingStoryboard = storyboard;
    storyboard.Begin();
}

void DragHandHint::MoveObjectBack() {
    if (_movingStoryboard) _movingStoryboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<Vector2Animation>();
    animation.From = TargetPosition;
    animation.To = InitPosition;
    animation.Duration = engine::Seconds(MovingBackTimeSeconds);
    animation.SetEasingFunction(std::make_unique<Linear>());
    _tick = animation.Tick.Subscribe([this](const SimpleAnimationBase::Value& v) {
        if (ObjectToMove) UpdatePosition(*ObjectToMove, std::get<engine::Vector2>(v));
    });
    _completed.Release();
    _movingStoryboard = storyboard;
    storyboard.Begin();
}

void DragHandHint::Stop() {
    _isAnimating = false;
    if (_movingStoryboard) _movingStoryboard->Stop();
    _movingStoryboard.Reset();
    _tick.Release();
    _completed.Release();
    if (Animator) {
        Animator->ResetTrigger(PressTrigger);
        Animator->ResetTrigger(UnpressTrigger);
        if (Animator->IsActiveAndEnabled()) Animator->Play(IdleState);
    }
    OnStopped();
}

void DragHandHint::Update() {
    HandHintBase::Update();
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
