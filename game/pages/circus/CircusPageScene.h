#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
}

namespace game::circus {

class CircusPage;

// The circus page: the big top with its curtains and lamps, the ring the clowns stand in,
// three spotlights, the wave icons on their banner, the four clown templates (the skeleton
// "circus_clown" in its four colour skins, with hands that follow its hand bones) and the
// prop templates, laid out from Layouts/circus.json; drawn from the Art/Circus atlas.
class CircusPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Circus";
    static constexpr const char* Background = "Backgrounds/circus_tent.svg";
    static constexpr const char* Ring = "Backgrounds/circus_ring.svg";
    static constexpr const char* ClownSkeleton = "circus_clown";
    static constexpr float RingWidth = 2400;
    static constexpr float RingHeight = 520;
    // The ring's front rim, where the props wait, is at the picture's bottom.
    static constexpr float RingY = -180;
    static constexpr float IconsRowY = 470;
    // The floor in front of the ring, below the rim the props wait on and above the lowest
    // edge any screen shape shows (-576).
    static constexpr float RideGroundY = -530;

    static CircusPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::circus
