#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

struct SceneArt;

// The level map's hats popup: the card, Plimo's skeleton with the gift box, the bar toward the
// next hat with its label, the small gift box and its entrance clip.
class HatsPopupScene {
public:
    static constexpr const char* SkeletonName = "hats_popup";
    static constexpr const char* BarClip = "hats_progress_bar_in";

    static std::shared_ptr<engine::Prefab> Build(const SceneArt& art);
};

} // namespace game
