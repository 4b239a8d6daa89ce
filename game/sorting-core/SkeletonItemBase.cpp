/*
 * Redirects the item's depth, idle reset and wiggle to a skeleton and its renderer, while flights,
 * callbacks and storyboards stay with the base class. Depth changes pass through SetSortingOrder,
 * except on landing, when the snap sets the order itself.
 */
#include "game/sorting-core/SkeletonItemBase.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"

namespace game {

// A separate mesh renderer wins over the skeleton. The result is null when neither is set, so
// callers test it.
engine::Drawable* SkeletonItemBase::Renderer() const {
    if (MeshRenderer) return MeshRenderer.Get();
    return Skeleton.Get();
}

void SkeletonItemBase::SetSortingOrder(int order) {
    if (engine::Drawable* renderer = Renderer()) renderer->SetSortingOrder(order);
    if (OnDepthChange) OnDepthChange();
}

void SkeletonItemBase::StopIdleAnimation() {
    if (!HasIdleAnimation) return;
    if (IdleAnimation) IdleAnimation->Stop();
    // The base version clears the view; here the skeleton carries the picture, so its offset and
    // turn are cleared.
    if (Skeleton) {
        Skeleton->GetTransform().SetLocalPosition({});
        Skeleton->GetTransform().SetLocalEulerAngles({});
    }
}

// Without a skeleton the wiggle turns the item itself.
engine::Transform& SkeletonItemBase::PictureTransform() {
    return Skeleton ? Skeleton->GetTransform() : GetTransform();
}

void SkeletonItemBase::UpDepth() {
    SetSortingOrder(ActiveDepth);
}

void SkeletonItemBase::SetDefaultDepth() {
    SetSortingOrder(DefaultDepth);
}

void SkeletonItemBase::SnapOnTargetPosition(engine::Vector2 targetPosition, float duration,
                                            int depth, bool needToScale,
                                            std::function<void()> completeAction) {
    // Set before the flight, since the base class's Zoom reads it.
    IsSnap = true;
    TargetPosition = targetPosition;
    // Always flies, as there is no needToMove here. On landing the particle comes first, then the
    // new order, then completeAction.
    MoveToTargetPosition(targetPosition, duration, needToScale,
                         [this, depth, done = std::move(completeAction)] {
                             if (engine::Drawable* renderer = Renderer())
                                 renderer->SetSortingOrder(depth);
                             if (done) done();
                         });
}

} // namespace game
