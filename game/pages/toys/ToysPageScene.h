#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class ToysPage;
struct SceneArt;

// The toys page: a child's room with three or four boxes, the wave icons on a shelf and the
// twenty toy templates, laid out from Layouts/toys.json; drawn from the Art/Toys atlas.
class ToysPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Toys";
    static constexpr const char* Background = "Backgrounds/toys_room.svg";
    static constexpr float IconsRowY = 440;
    // On the floor in front of the boxes (their bottoms at -460), above the lowest edge any
    // screen shape shows (-576).
    static constexpr float RideGroundY = -530;

    static ToysPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
