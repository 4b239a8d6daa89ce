#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace game {

class SkeletonItemBase;

// The drag hint's stand-in for a skeleton item: a frozen, see-through copy of it for the hand
// to carry, which fades out where the hand lets go. Pages whose items are skeletons show their
// hints with it.
class SkeletonHintCopy : public engine::Component {
public:
    static constexpr float Alpha = 0.75f;
    static constexpr int FadeMilliseconds = 300;

    // A copy of `item` from its template under `parent`, at the item's start place and scale 1,
    // its skeleton frozen at `Alpha` and drawn at `sortingOrder`; null when it has no template.
    static SkeletonItemBase* Make(const SkeletonItemBase& item, engine::Transform& parent,
                                  int sortingOrder);
    // Fades the copy's skeleton from where it is to nothing, then destroys the copy.
    static void FadeOut(SkeletonItemBase& copy);

private:
    engine::Subscription _tick;
    engine::Subscription _done;
};

} // namespace game
