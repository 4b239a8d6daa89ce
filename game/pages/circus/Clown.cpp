/*
 * Places a clown on the page, tests whether a dropped prop belongs to it and, if the caller then
 * asks, takes the prop and plays a one-shot animation. Check changes nothing and Snap does not
 * test the prop again, so Check has to come first.
 */
#include "game/pages/circus/Clown.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UIWidget.h"
#include "game/pages/circus/CircusItem.h"

namespace game::circus {

void Clown::Init(engine::Vector2 position, engine::UIWidget* layer) {
    if (SkeletonClownSort) {
        SkeletonClownSort->SetWidget(layer);
        SkeletonClownSort->SetAbove(true);
    }
    Position = position;
    GetTransform().SetLocalPosition({position.x, position.y, 0});
    if (!Skeleton) return;
    Skeleton->Initialize();
    if (const auto entry = Skeleton->GetCurrent(0))
        entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

// The bounds are strict: a clown at x = 100 takes props with x above -100 and below 300. Both
// positions are compared as they stand, so the clowns' and items' containers must share one frame.
bool Clown::Check(const CircusItem& item) const {
    const engine::Vector3 p = item.GetTransform().GetLocalPosition();
    return Position.x - ZoneHalfWidth < p.x && p.x < Position.x + ZoneHalfWidth &&
           Position.y - ZoneHalfHeight < p.y && p.y < Position.y + ZoneHalfHeight &&
           item.Color == Color;
}

void Clown::Snap(CircusItem& item) {
    engine::Transform* holder = &GetTransform();
    if (item.IsHandItem) {
        engine::Transform* hand = item.Syde == CircusItem::ItemSide::Left ? LeftHand.Get() : RightHand.Get();
        // A hand prop without a hand transform hangs on the clown itself.
        if (hand) holder = hand;
    }
    item.GetTransform().SetParent(holder, true);
    item.SnapOnTargetPosition();
    Play(TakeAnimation);
}

void Clown::Cheer() {
    Play(CheerAnimation);
}

void Clown::Play(const char* animation) {
    if (!Skeleton || !Skeleton->GetSkeletonData()) return;
    const auto entry = Skeleton->SetAnimation(0, animation, false);
    if (!entry) return;
    // Back to swaying once the hop or the cheer is over.
    engine::Ref<engine::SkeletonAnimation> skeleton(Skeleton);
    entry->Completed.Add([skeleton](engine::TrackEntry&) {
        if (skeleton) skeleton->SetAnimation(0, IdleAnimation, true);
    });
}

} // namespace game::circus
