#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace engine {
class Atlas;
class Prefab;
class SkeletonData;
class TrackEntry;
} // namespace engine

namespace game {

// The stars and sparkles of a right answer: the skeleton next to it plays "animation" once
// when the burst appears, and the burst hides itself when that has ended.
class CorrectAnswerBurst final : public engine::Component {
public:
    static constexpr const char* AnimationName = "animation";
    static constexpr const char* SkeletonPath = "Skeletons/correct_burst.json";
    static constexpr const char* AtlasFolder = "Skeletons/correct_burst";

    // The page's burst template over the loaded skeleton and its pictures; pages whose items
    // are renderers give it a sorting order above their placed items.
    static std::shared_ptr<engine::Prefab>
    MakeTemplate(std::shared_ptr<const engine::SkeletonData> data,
                 std::shared_ptr<engine::Atlas> atlas, int sortingOrder = 0);

protected:
    void Start() override;

private:
    engine::Subscription _completed;
};

} // namespace game
