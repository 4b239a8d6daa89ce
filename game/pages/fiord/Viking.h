#pragma once

#include "engine/core/Event.h"
#include "game/pages/fiord/FiordKinds.h"
#include "game/sorting-core/SkeletonItemBase.h"

#include <string_view>

namespace game {

// A Viking of the fiord page: its colour and size pick its ship; its figure only varies the
// picture. Its skeleton shows what happens to it: waiting on the shore, lifted, jumping aboard.
class Viking : public SkeletonItemBase {
public:
    static constexpr const char* IdleAnimationName = "idle";
    static constexpr const char* PickedAnimationName = "picked";
    static constexpr const char* AboardAnimationName = "aboard";

    FiordSize VikingSize = FiordSize::Big;
    FiordColor VikingColor = FiordColor::Yellow;
    int Type = 1; // which of the four figures

    Viking();

    // Loops a skeleton animation (the jump aboard plays once).
    void PlayAnimation(std::string_view name);

private:
    // Lifted Vikings kick their legs; one put back waits again; one taken aboard jumps.
    void OnDepthChanged();
};

} // namespace game
