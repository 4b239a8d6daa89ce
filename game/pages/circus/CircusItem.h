#pragma once

#include "engine/math/Vector2.h"
#include "game/pages/circus/CircusPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::circus {

// A prop of the circus page: a ball, a cake, a balloon or an umbrella in a clown's colour.
// Its template says how a clown wears it: in which hand (or on the body), where, how big,
// how deep and how turned.
class CircusItem : public ItemBase {
public:
    enum class ItemType { Ball = 1, Cake = 2, Balloon = 3, Umbrella = 4 };
    enum class ItemSide { Left = 1, Right = 2 };

    static constexpr float SnapSeconds = 0.5f;
    static constexpr float MirroredGrowSeconds = 0.6f;
    static constexpr float PlacedFrom = 1.2f; // a placed prop shrinks from its carried size

    ItemType Type = ItemType::Ball;
    CircusPage::Color Color = CircusPage::Color::Green;
    ItemSide Syde = ItemSide::Left;
    engine::Vector2 TargetScale{1, 1};
    int TargetDepth = DefaultDepth;
    int RotationZ = 0; // degrees, counter-clockwise
    bool IsHandItem = false;

    using ItemBase::SnapOnTargetPosition;
    // Glides to TargetPosition in the frame it now hangs in, takes its scale and turn, and
    // sinks to TargetDepth once there.
    void SnapOnTargetPosition();
    // A left umbrella is the mirror image of the right one while it grows into place.
    bool IsMirrored() const { return Type == ItemType::Umbrella && Syde == ItemSide::Left; }
};

} // namespace game::circus
