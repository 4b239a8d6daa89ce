#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
}

namespace game::tower {

class TowerPage;

// The tower page: a night meadow with the tower of the level (its three hole sets), the loose
// figures, the sleeping cat, the mouse on the floor line and the comet in the sky, laid out
// from Layouts/tower.json; drawn from the Art/Tower atlas and the tower skeletons.
class TowerPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Tower/Pieces";
    static constexpr const char* Background = "Backgrounds/tower_night.svg";
    static constexpr const char* CatSkeleton = "tower_cat";
    static constexpr const char* MouseSkeleton = "tower_mouse";
    static constexpr const char* CometSkeleton = "tower_comet";

    static TowerPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::tower
