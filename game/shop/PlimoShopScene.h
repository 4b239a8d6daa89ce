#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

class PlimoShopPage;
struct SceneArt;

// The mascot shop's page: the room, the five gifts on their shelf with their price tags, the
// coins widget and the back button.
class PlimoShopScene {
public:
    static PlimoShopPage& Build(engine::Scene& scene, engine::SceneObject& app, const SceneArt& art);
};

} // namespace game
