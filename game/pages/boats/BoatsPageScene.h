#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class BoatsPage;
struct SceneArt;

// The boats page: the sea with the shore on the left, three piers reaching out from it, the
// floating boats on the right and the boat template (hull skeleton, hull and lifebuoy
// pictures, flag and waves skeletons), laid out from Layouts/boats.json; drawn from the
// Art/Boats atlas and the boat skeletons' folders.
class BoatsPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Boats";
    static constexpr const char* Background = "Backgrounds/boats_sea.svg";
    static constexpr const char* HullSkeleton = "boat_hull";
    static constexpr const char* WavesSkeleton = "boat_waves";
    static constexpr const char* FlagSkeleton = "boat_flag";
    static constexpr const char* RockAnimation = "boat_rock";
    static constexpr const char* WavesAnimation = "waves";
    // The beach's edge, just above the lowest line every screen shape shows (-576): the only
    // floor the sea leaves, so the rides pass in front of the lowest pier's posts.
    static constexpr float RideGroundY = -562;

    static BoatsPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
