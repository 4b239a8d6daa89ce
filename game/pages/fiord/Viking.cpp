/*
 * Picks the animation a Viking shows from its sorting order and from whether it has been taken
 * aboard, each time its depth changes.
 */
#include "game/pages/fiord/Viking.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace game {

Viking::Viking() {
    OnDepthChange = [this] { OnDepthChanged(); };
}

void Viking::PlayAnimation(std::string_view name) {
    if (!Skeleton) return;
    const bool once = name == AboardAnimationName;
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(0, name, !once);
    // Vikings side by side do not breathe in step.
    if (entry && name == IdleAnimationName)
        entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

void Viking::OnDepthChanged() {
    if (!Skeleton) return;
    // The order is tested first: a Viking at ActiveDepth shows the lifted loop whatever IsSnap
    // says, and IsSnap chooses only between the other two.
    if (Skeleton->GetSortingOrder() == ActiveDepth)
        PlayAnimation(PickedAnimationName);
    else
        PlayAnimation(IsSnap ? AboardAnimationName : IdleAnimationName);
}

} // namespace game
