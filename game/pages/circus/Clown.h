#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/circus/CircusPage.h"

namespace engine {
class SkeletonAnimation;
class Transform;
class UIRendererSort;
class UIWidget;
} // namespace engine

namespace game::circus {

class CircusItem;

// A clown of the circus page: it takes the props of its colour dropped on it, in a hand or on
// its body, and hops with joy at each one.
class Clown : public engine::Component {
public:
    static constexpr float ZoneHalfWidth = 200;
    static constexpr float ZoneHalfHeight = 250;
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* TakeAnimation = "take";
    static constexpr const char* CheerAnimation = "cheer";

    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<engine::UIRendererSort> SkeletonClownSort;
    CircusPage::Color Color = CircusPage::Color::Green;
    engine::Vector2 Position{};
    engine::Ref<engine::Transform> LeftHand;
    engine::Ref<engine::Transform> RightHand;

    // Stands at `position` (the clowns' container frame), drawn just in front of `layer`, its
    // idle loop at a random moment so the clowns do not sway in step.
    void Init(engine::Vector2 position, engine::UIWidget* layer);
    // Whether the prop, where it is now in the items' frame, was let go on this clown and is
    // of its colour.
    bool Check(const CircusItem& item) const;
    // Takes the prop: into the hand of its side, or onto the body, and into its pose.
    void Snap(CircusItem& item);
    // The level is done.
    void Cheer();

private:
    void Play(const char* animation);
};

} // namespace game::circus
