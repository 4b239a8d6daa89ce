#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

struct SceneArt;
class StartMenuPage;

// Builds the start menu under the application object: its picture, title, play button,
// characters, clouds, switches, rate button and popup, and the panel of the maker's apps.
class StartMenuScene {
public:
    // playTarget: the page the play button opens.
    static StartMenuPage& Build(engine::Scene& scene, engine::SceneObject& app, const SceneArt& art,
                                engine::SceneObject* playTarget);
};

} // namespace game
