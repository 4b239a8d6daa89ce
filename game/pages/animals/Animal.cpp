/*
 * Chooses an animal's skeleton animation from its sorting depth and whether it sits at home, and
 * brings it back to the home loop after a cheer.
 */
#include "game/pages/animals/Animal.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace game {

Animal::Animal() {
    OnDepthChange = [this] { OnDepthChanged(); };
}

void Animal::PlayAnimation(std::string_view name) {
    if (!Skeleton) return;
    // Dropped before the new animation starts, so the end of an earlier cheer cannot replace it
    // with the home loop.
    _cheerDone.Release();
    const bool once = name == CheerAnimationName;
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(0, name, !once);
    if (!entry) return;
    if (once) {
        _cheerDone = entry->Completed.Subscribe(
            [this](engine::TrackEntry&) { PlayAnimation(HomeAnimationName); });
        return;
    }
    // Animals side by side do not breathe in step.
    if (name != PickedAnimationName)
        entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

void Animal::OnDepthChanged() {
    if (!Skeleton) return;
    // ActiveDepth marks a lifted animal; at any other depth IsSnap decides between home and
    // waiting.
    if (Skeleton->GetSortingOrder() == ActiveDepth)
        PlayAnimation(PickedAnimationName);
    else
        PlayAnimation(IsSnap ? HomeAnimationName : IdleAnimationName);
}

} // namespace game
