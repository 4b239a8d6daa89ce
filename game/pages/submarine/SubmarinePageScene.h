#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
}

namespace game::submarine {

class SubmarinePage;

// The submarine page: the sea floor with the submarine (its hull, its three hole sets and its
// screw) and the shapes beside it, laid out from Layouts/submarine.json; drawn from the
// Art/Submarine atlas and the screw's skeleton.
class SubmarinePageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Submarine/Pieces";
    static constexpr const char* Background = "Backgrounds/submarine_sea.svg";
    static constexpr const char* ScrewSkeleton = "submarine_screw";
    static constexpr const char* HullSprite = "submarine_hull";

    static SubmarinePage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::submarine
