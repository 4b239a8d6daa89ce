#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class MoreGamesPage;
struct SceneArt;

// Builds the more-games page: the strip of app icons, its springs and resting mark, and the
// companion app's button.
class MoreGamesScene {
public:
    static MoreGamesPage& Build(engine::SceneObject& app, const SceneArt& art);
};

} // namespace game
