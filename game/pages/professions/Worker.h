#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/professions/ProfessionsPage.h"

#include <string_view>
#include <vector>

namespace engine {
class SkeletonAnimation;
class Transform;
} // namespace engine

namespace game::professions {

class ProfessionItem;

// Where a worker puts one kind of thing: its local place (under the head bone, the hand bone
// or the worker) and its turn in degrees.
struct ProfessionData {
    engine::Vector2 Position{};
    int RotationZ = 0;
};

// A worker of one trade. Its head and hand things ride on the bones of its skeleton, so they
// move as it breathes, nods and cheers; the things beside it stand in its own frame.
class Worker : public engine::Component {
public:
    static constexpr float Reach = 250; // strict, on both axes
    static constexpr float SnapSeconds = 0.2f;
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* HappyAnimationName = "happy";
    static constexpr const char* CheerAnimationName = "cheer";
    static constexpr const char* HeldSuffix = "_1";

    ProfessionsPage::Profession Profession = ProfessionsPage::Profession::Building;
    engine::Vector2 Position{};
    engine::Ref<engine::SkeletonAnimation> Skeleton;
    engine::Ref<engine::Transform> HeadBone;
    engine::Ref<engine::Transform> HandBone;
    // The worker's own frame for the things beside it (drawn above the skeleton).
    engine::Ref<engine::Transform> Beside;
    // One entry per ProfessionItem::PlaceType, indexed by its value.
    std::vector<ProfessionData> Data;

    // Stands at `position` (local to the workers' container), its idle at a random moment so
    // that neighbours do not breathe in step.
    void Init(engine::Vector2 position);
    // Whether `item`, let go where it is now (the items' frame), belongs to this worker.
    bool Check(const ProfessionItem& item) const;
    // Takes the thing: on the head, into the hand (in its held look) or beside.
    void Snap(ProfessionItem& item);
    // The level is done: the worker cheers until the page is left.
    void Cheer();

private:
    void Play(std::string_view animation, bool loop);

    engine::Subscription _happyDone;
};

} // namespace game::professions
