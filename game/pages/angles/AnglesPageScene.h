#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
}

namespace game::angles {

class AnglesPage;

// The angles page: a meadow with two or four birds standing behind a strip of grass, each
// holding up a sign turned by its angle and wearing a row of pockets; the wave icons on a
// board at the top; the thing template. Laid out from Layouts/angles.json, drawn from the
// Art/Angles atlas and the bird skeleton.
class AnglesPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Angles";
    static constexpr const char* Background = "Backgrounds/angles_meadow.svg";
    static constexpr const char* Grass = "Backgrounds/angles_grass.svg";
    static constexpr const char* BirdSkeleton = "angles_bird";
    // The grass strip: from the canvas's bottom edge up to y = GrassTop.
    static constexpr float GrassTop = -390;
    // A bird's skeleton stands on its feet this far below the bird's point (its belly).
    static constexpr float BirdFeetY = -170;

    static AnglesPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::angles
