#include "framework/hand-hint/HandHintBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace orvanta {

void HandHintBase::Awake() {
    if (!Animator) Animator = GetComponentInChildren<engine::Animator>(true);
}

void HandHintBase::Init(engine::Vector2 from, bool isLocalPosition) {
    _isAnimating = false;
    InitPosition = from;
    IsLocalPosition = isLocalPosition;
}

void HandHintBase::UpdateInitPosition() {
    if (!InitObject) return;
    const engine::Vector3 p = InitObject->GetTransform().GetPosition();
    InitPosition = {p.x, p.y};
    _initObject = InitObject;
}

void HandHintBase::UpdatePosition(engine::Transform& targetTransform, engine::Vector2 value) const {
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

} // namespace orvanta
