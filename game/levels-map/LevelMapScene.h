#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

class LevelSelectionPage;
struct SceneArt;

// Builds the level map page from Layouts/levels.json and Layouts/level_map.json. Each level's
// mini-game page is found among the pages already built by its game name; a game without a
// page opens the toys page, which is said once in the log.
class LevelMapScene {
public:
    static LevelSelectionPage& Build(engine::Scene& scene, engine::SceneObject& app, const SceneArt& art);
};

} // namespace game
