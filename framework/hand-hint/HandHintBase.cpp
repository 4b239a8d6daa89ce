/*
 * Gives the hand hints their shared placing and gliding. Positions are written in local or world
 * space as IsLocalPosition says. A glide is a storyboard on the hint's own object whose ticks and
 * completion are passed to the callbacks; its handle and subscriptions are kept in fields, so
 * StopGlide can end it and cut off both callbacks.
 */
#include "framework/hand-hint/HandHintBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/Linear.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"

#include <memory>
#include <utility>
#include <variant>

namespace orvanta {

void HandHintBase::Awake() {
    // An animator assigned beforehand is kept.
    if (!Animator) Animator = GetComponentInChildren<engine::Animator>(true);
}

// The start given here holds only while InitObject is empty; otherwise UpdateInitPosition replaces
// it with that object's place.
void HandHintBase::Init(engine::Vector2 from, bool isLocalPosition) {
    _isAnimating = false;
    InitPosition = from;
    IsLocalPosition = isLocalPosition;
}

void HandHintBase::UpdateInitPosition() {
    if (!InitObject) return;
    const engine::Vector3 p = InitObject->GetTransform().GetPosition();
    InitPosition = {p.x, p.y};
    // Remembered so that Update does not read the same object again.
    _initObject = InitObject;
}

void HandHintBase::UpdatePosition(engine::Transform& targetTransform, engine::Vector2 value) const {
    // The depth is written as 0, so any z the transform had is lost.
    const engine::Vector3 p{value.x, value.y, 0};
    if (IsLocalPosition)
        targetTransform.SetLocalPosition(p);
    else
        targetTransform.SetPosition(p);
}

void HandHintBase::Update() {
    // Only a newly assigned object is read; a moving one is not followed.
    if (InitObject && InitObject != _initObject.Get()) UpdateInitPosition();
}

void HandHintBase::OnDisable() {
    // Runs the derived class's Stop, which therefore has to cope with an animator that is no
    // longer active.
    Stop();
}

engine::Transform& HandHintBase::Root() const {
    engine::Transform* parent = GetTransform().GetParent();
    return parent ? *parent : GetTransform();
}

void HandHintBase::PlayState(const char* state) {
    if (Animator)
        Animator->Play(state);
    else
        GetScene().GetLog().Warning(std::string("Hand hint has no animator for \"") + state + "\"",
                                    GetName());
}

void HandHintBase::Glide(engine::Vector2 from, engine::Vector2 to, float seconds,
                         std::function<void(engine::Vector2)> onTick,
                         std::function<void()> onDone) {
    // Ends the previous glide first, so two of them never move the same hand against each other.
    // It also leaves _glideDone empty for a glide without onDone.
    StopGlide();
    auto& storyboard = GetSceneObject().AddComponent<Storyboard>();
    auto& animation = storyboard.Add<Vector2Animation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(seconds);
    animation.SetEasingFunction(std::make_unique<Linear>());
    _glideTick = animation.Tick.Subscribe(
        [tick = std::move(onTick)](const SimpleAnimationBase::Value& v) {
            tick(std::get<engine::Vector2>(v));
        });
    if (onDone)
        _glideDone = storyboard.Completed.Subscribe(
            [done = std::move(onDone)](Storyboard*, const engine::EventArgs&) { done(); });
    _glide = storyboard;
    // Begun last, when both subscriptions and the handle are in place, so a tick or completion
    // raised right away is not missed.
    storyboard.Begin();
}

// May be called with no glide under way, as happens on the first Glide.
void HandHintBase::StopGlide() {
    if (_glide) _glide->Stop();
    _glide.Reset();
    _glideTick.Release();
    _glideDone.Release();
}

} // namespace orvanta
