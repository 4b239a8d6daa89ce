#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class WardrobePage;
struct SceneArt;

// The wardrobe page: a child's room with an open wardrobe on the left (a shelf for caps, a
// rail for jackets, a shelf for shorts, the floor for shoes) and the waiting clothes on the
// right, laid out from Layouts/wardrobe.json; drawn from the Art/Wardrobe atlas.
class WardrobePageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Wardrobe";
    static constexpr const char* Background = "Backgrounds/wardrobe_room.svg";
    // On the room's floor in front of the wardrobe, whose base ends at -480, above the lowest
    // edge any screen shape shows (-576).
    static constexpr float RideGroundY = -530;

    static WardrobePage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
