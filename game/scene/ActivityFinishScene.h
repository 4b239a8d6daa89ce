#pragma once

#include <memory>

namespace engine {
class Atlas;
class Prefab;
class SkeletonData;
} // namespace engine

namespace game {

struct SceneArt;

// The level-finish celebration template: an ActivityFinish on its root and the riding mascot
// (skeleton, tap box, button) on a child.
class ActivityFinishScene {
public:
    static constexpr const char* SkeletonPath = "Skeletons/plimo_ride.json";
    static constexpr const char* PartsFolder = "Skeletons/plimo_ride";
    static constexpr const char* MascotFolder = "Art/Plimo";
    static constexpr const char* HatsFolder = "Art/Hats";
    // Above the page's items and bursts.
    static constexpr int SortingOrder = 100;

    // From the ride skeleton and its pictures among the resources.
    // atlas, when given, receives the ride's atlas (packed ahead of a level's finish).
    static std::shared_ptr<const engine::Prefab> Build(const SceneArt& art,
                                                       std::shared_ptr<engine::Atlas>* atlas = nullptr);
    static std::shared_ptr<const engine::Prefab>
    MakeTemplate(std::shared_ptr<const engine::SkeletonData> data,
                 std::shared_ptr<engine::Atlas> atlas);
};

} // namespace game
