#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/sorting-core/SkeletonItemBase.h"

#include <functional>
#include <string_view>

namespace orvanta {
class Storyboard;
}

namespace game {

// An alien of the ufo page: its eye count picks its ship; its colour only varies the picture.
// Its skeleton shows what happens to it: waiting, lifted, seated, cheering.
class Alien : public SkeletonItemBase {
public:
    enum class AlienColor { Blue = 1, Orange = 2, Yellow = 3, Violet = 4, Purple = 5 };

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* PickedAnimationName = "picked";
    static constexpr const char* SeatedAnimationName = "seated";
    static constexpr const char* CheerAnimationName = "cheer";

    // The bob in its seat while it sits in a ship.
    engine::Ref<engine::ClipPlayer> AlienIdle;
    AlienColor Color = AlienColor::Blue;
    int EyesCount = 1;

    Alien();

    using ItemBase::Move;
    // Glides its local position in a straight line; completeAction runs at the end.
    void Move(engine::Vector2 from, engine::Vector2 to, float duration,
              std::function<void()> completeAction);

    // Loops a skeleton animation (the cheer plays once and falls back to sitting).
    void PlayAnimation(std::string_view name);

private:
    // Lifted items go to the carried depth; one that sinks back unseated waits again.
    void OnDepthChanged();

    engine::Ref<orvanta::Storyboard> _mStoryboard;
    engine::Subscription _cheerDone;
};

} // namespace game
