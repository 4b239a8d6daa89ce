#pragma once

#include "engine/core/Event.h"
#include "game/sorting-core/SkeletonItemBase.h"

#include <string_view>

namespace game {

// An animal of the animals page: its kind picks its home; its colour only varies the picture.
// Its skeleton shows what happens to it: waiting, lifted, at home, cheering.
class Animal : public SkeletonItemBase {
public:
    enum class Type { Bird = 0, Rabbit = 1, Fish = 2 };

    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* PickedAnimationName = "picked";
    static constexpr const char* HomeAnimationName = "home";
    static constexpr const char* CheerAnimationName = "cheer";

    Type AnimalType = Type::Bird;

    Animal();

    // Loops a skeleton animation (the cheer plays once and falls back to sitting at home).
    void PlayAnimation(std::string_view name);

private:
    void OnDepthChanged();

    engine::Subscription _cheerDone;
};

} // namespace game
