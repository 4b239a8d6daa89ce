#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

struct SceneArt;

// The mascot shop's reward popup: the card with Plimo and the gift on the left and the medal
// on the right.
class RewardPopupScene {
public:
    static std::shared_ptr<engine::Prefab> Build(const SceneArt& art);
};

} // namespace game
