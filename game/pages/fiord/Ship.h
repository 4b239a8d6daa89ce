#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/fiord/FiordKinds.h"

#include <string>

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Viking;

// A Viking ship at the fiord's shore: one colour (its sail) and one size (its hull). It takes
// the Vikings of its colour and size let go close enough to it.
class Ship : public engine::Component {
public:
    static constexpr float ReachX = 300;
    static constexpr float ReachY = 300;

    engine::Ref<engine::SkeletonAnimation> Skeleton;
    FiordSize ShipSize = FiordSize::Big;
    FiordColor ShipColor = FiordColor::Yellow;
    engine::Vector2 Position{}; // in the ships' container, the same frame as the Vikings'

    // The idle animation that shows this colour and size, e.g. "ship_2_1_idle".
    static std::string IdleAnimationName(FiordColor color, FiordSize size);
    // Whether a point lies strictly within a ship's reach of `shipPosition`.
    static bool InReach(engine::Vector2 shipPosition, engine::Vector2 point);

    // Takes the colour and size and rocks in them, from a random moment so ships do not
    // rock in step.
    void Init(FiordColor color, FiordSize size);
    void SetPosition(engine::Vector2 position);
    // Whether the Viking, where it is now, boards this ship.
    bool Check(const Viking& viking) const;
};

} // namespace game
