#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class GrownUpsPage;
struct SceneArt;

// Builds the grown-ups' page (the settings panel's row templates, the panel in its scroll
// view, the back button) and the more-games page it leads to, and points the start menu's
// gear at it.
class GrownUpsScene {
public:
    static GrownUpsPage& Build(engine::SceneObject& app, const SceneArt& art);
};

} // namespace game
