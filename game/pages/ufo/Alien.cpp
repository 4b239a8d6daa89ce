/*
 * Turns what happens to an alien into skeleton animation, and glides it in a straight line on
 * request. Depth changes pick the lifted or waiting animation, while the ship asks for seated and
 * cheering ones through PlayAnimation.
 */
#include "game/pages/ufo/Alien.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector2Animation.h"

#include <string>

namespace game {

Alien::Alien() {
    OnDepthChange = [this] { OnDepthChanged(); };
}

// Both handlers are attached before Begin, so no tick or completion can be missed. An empty
// completeAction is allowed.
void Alien::Move(engine::Vector2 from, engine::Vector2 to, float duration,
                 std::function<void()> completeAction) {
    auto& storyboard = NewStoryboard(_mStoryboard);
    auto& animation = storyboard.Add<orvanta::Vector2Animation>();
    animation.From = from;
    animation.To = to;
    animation.Duration = engine::Seconds(duration);
    Keep(animation.Tick.Subscribe(
        [this](const orvanta::SimpleAnimationBase::Value& v) { SetLocalXY(std::get<engine::Vector2>(v)); }));
    Keep(storyboard.Completed.Subscribe(
        [done = std::move(completeAction)](orvanta::Storyboard*, const engine::EventArgs&) {
            if (done) done();
        }));
    storyboard.Begin();
}

void Alien::PlayAnimation(std::string_view name) {
    if (!Skeleton) return;
    // Drops the pending end-of-cheer handler first; otherwise a cheer cut short by another
    // animation could still force the alien back to sitting.
    _cheerDone.Release();
    const bool once = name == CheerAnimationName;
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(0, name, !once);
    if (!entry) return;
    if (once) {
        // After the jump it sits again.
        _cheerDone = entry->Completed.Subscribe(
            [this](engine::TrackEntry&) { PlayAnimation(SeatedAnimationName); });
        return;
    }
    // Aliens side by side do not breathe in step.
    if (name == IdleAnimationName)
        entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

// A snapped alien that leaves the carried depth keeps its current animation, so settling into a
// seat does not replace "seated" with "idle".
void Alien::OnDepthChanged() {
    if (!Skeleton) return;
    if (Skeleton->GetSortingOrder() == ActiveDepth)
        PlayAnimation(PickedAnimationName);
    else if (!IsSnap)
        PlayAnimation(IdleAnimationName);
}

} // namespace game
