#include "framework/hand-hint/TapHandHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/Linear.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"

namespace orvanta {

void TapHandHint::Init(engine::Vector2 from, engine::Vector2 to, engine::TimeSpan movingTime,
                       bool isLocalPosition) {
    HandHintBase::Init(from, isLocalPosition);
    TargetPosition = to;
    MovingTimeSeconds = static_cast<float>(movingTime.count());
}

void TapHandHint::Play() {
    _isAnimating = true;
    // A move still running from the last play would drag the hand off its start place.
    if (_moveStoryboard) _moveStoryboard->Stop();
    _moveStoryboard.Reset();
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
    if (_moveStoryboard) _moveStoryboard->Stop();
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<Vector2Animation>();
    animation.From = InitPosition;
    animation.To = TargetPosition;
    animation.Duration = engine::Seconds(MovingTimeSeconds);
    animation.SetEasingFunction(std::make_unique<Linear>());
    _tick = animation.Tick.Subscribe([this](const SimpleAnimationBase::Value& v) {
        UpdatePosition(Root(), std::get<engine::Vector2>(v));
    });
    _completed = storyboard.Completed.Subscribe(
        [this](Storyboard*, const engine::EventArgs&) { PlayState("hand_Taps"); });
    _moveStoryboard = storyboard;
    storyboard.Begin();
}

void TapHandHint::Stop() {
    _isAnimating = false;
    if (_moveStoryboard) _moveStoryboard->Stop();
    _moveStoryboard.Reset();
    _tick.Release();
    _completed.Release();
    if (Animator && Animator->IsActiveAndEnabled()) PlayState("hand_Idle");
}

void TapHandHint::Update() {
    HandHintBase::Update();
    if (TargetObject && TargetObject != _targetObject.Get()) {
        const engine::Vector3 p = TargetObject->GetTransform().GetPosition();
        TargetPosition = {p.x, p.y};
        _targetObject = TargetObject;
    }
}

} // namespace orvanta
