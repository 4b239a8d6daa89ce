/*
 * Runs one bird: it shows a pocket row, judges whether a thing belongs here, closes pockets one by
 * one and switches the skeleton's animations. Init comes first, since it sets the position Reaches
 * measures from and the row ClosePocket walks along.
 */
#include "game/pages/angles/Bird.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRendererSort.h"
#include "engine/ui/UISprite.h"
#include "game/pages/angles/BirdItem.h"

#include <string>

namespace game::angles {

using engine::Vector2;

void Bird::Init(int difficultyLevel, Vector2 position, engine::UIWidget* layer) {
    // Turns the 1-based difficulty into an index: 2 becomes 1, which shows PocketsContainers[1]
    // and makes ClosePocket use Pockets2.
    _difficultyLevel = difficultyLevel - 1;
    _pocketsCounter = 0;
    _celebrating = false;
    for (std::size_t i = 0; i < PocketsContainers.size(); ++i)
        if (PocketsContainers[i])
            PocketsContainers[i]->SetActive(static_cast<int>(i) == _difficultyLevel);
    _position = position;
    GetTransform().SetLocalPosition({position.x, position.y, 0});
    if (SortBehavior) {
        SortBehavior->SetWidget(layer);
        SortBehavior->SetAbove(false);
    }
    Play(IdleAnimation, true);
}

// The zone is a square with its edges left out: for a bird at x = 0, a thing at 299 is within
// reach and one at 300 is not.
bool Bird::Reaches(Vector2 p) const {
    return _position.x - ZoneHalfSize < p.x && p.x < _position.x + ZoneHalfSize &&
           _position.y - ZoneHalfSize < p.y && p.y < _position.y + ZoneHalfSize;
}

// Compares the thing's local position with the bird's, so the parents of both must share one
// coordinate frame.
bool Bird::Check(const BirdItem& birdItem) const {
    const engine::Vector3 p = birdItem.GetTransform().GetLocalPosition();
    return Reaches({p.x, p.y}) && birdItem.Angle == Angle;
}

// Any index other than 1 or 2 falls back to the first row.
const std::vector<engine::Ref<engine::UISprite>>& Bird::GetCurrentPockets(int index) const {
    return index == 2 ? Pockets3 : index == 1 ? Pockets2 : Pockets1;
}

void Bird::ClosePocket() {
    const auto& pockets = GetCurrentPockets(_difficultyLevel);
    const auto at = static_cast<std::size_t>(_pocketsCounter);
    if (at < pockets.size() && pockets[at])
        pockets[at]->SetSpriteName(ClosedPocketSprite);
    else
        GetScene().GetLog().Error("Bird has no open pocket " + std::to_string(_pocketsCounter) +
                                      " left; the thing is stowed without one",
                                  GetName());
    // Counts even when no pocket was left, so the number follows the things stowed, not the
    // sprites changed.
    ++_pocketsCounter;
    if (!_celebrating) Play(HappyAnimation, false);
}

void Bird::Celebrate() {
    _celebrating = true;
    Play(CelebrateAnimation, true);
}

void Bird::Play(std::string_view animation, bool loop) {
    if (!Skeleton) return;
    const std::shared_ptr<engine::TrackEntry> entry = Skeleton->SetAnimation(0, animation, loop);
    if (!entry) return;
    if (animation == IdleAnimation) {
        // Birds side by side do not breathe in step.
        entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
        return;
    }
    if (!loop) {
        // The handler may run after the bird is gone, so it holds a Ref it can test instead of a
        // bare this.
        engine::Ref<Bird> self(*this);
        // Back to standing once the cheer is over (unless the level's celebration took over).
        entry->Completed.Add([self](engine::TrackEntry& done) {
            if (!self || !self->Skeleton) return;
            // Only the entry still playing may return to idle. If a second pocket closes during a
            // hop, the first hop's end is ignored and the new one plays out.
            if (self->Skeleton->GetCurrent(0).get() == &done) self->Play(IdleAnimation, true);
        });
    }
}

} // namespace game::angles
