/*
 * Gives a ship its colour and size, rocks it in the matching loop and decides whether a Viking
 * boards it. Init picks the look and SetPosition the place; Check compares a Viking with both, so
 * they come before the first Check.
 */
#include "game/pages/fiord/Ship.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/pages/fiord/Viking.h"

#include <cmath>

namespace game {

std::string Ship::IdleAnimationName(FiordColor color, FiordSize size) {
    return "ship_" + std::to_string(static_cast<int>(color)) + "_" +
           std::to_string(static_cast<int>(size)) + "_idle";
}

// A ship at x 100 reaches points between x -200 and 400; a point exactly 300 away is outside.
bool Ship::InReach(engine::Vector2 shipPosition, engine::Vector2 point) {
    return std::abs(point.x - shipPosition.x) < ReachX && std::abs(point.y - shipPosition.y) < ReachY;
}

void Ship::Init(FiordColor color, FiordSize size) {
    // Colour and size are stored before the skeleton test, so Check has them even for a ship
    // without a skeleton.
    ShipColor = color;
    ShipSize = size;
    if (!Skeleton) {
        GetScene().GetLog().Error("Ship has no skeleton", GetName());
        return;
    }
    Skeleton->ClearTracks();
    const std::shared_ptr<engine::TrackEntry> entry =
        Skeleton->SetAnimation(0, IdleAnimationName(color, size), true);
    if (entry) entry->SetTrackTime(GetScene().GetRandom().Range(0.0f, entry->GetDuration()));
}

void Ship::SetPosition(engine::Vector2 position) {
    Position = position;
    GetTransform().SetLocalPosition({position.x, position.y, 0});
}

bool Ship::Check(const Viking& viking) const {
    const engine::Vector3 p = viking.GetTransform().GetLocalPosition();
    return viking.VikingColor == ShipColor && viking.VikingSize == ShipSize &&
           InReach(Position, {p.x, p.y});
}

} // namespace game
