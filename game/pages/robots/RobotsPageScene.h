#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class RobotsPage;
struct SceneArt;

// The robots page: a garage with three numbered robots (skeletons with bones for the head,
// the eyes, the hips and the hands), a rack where the parts of a wave wait, the wave icons on
// a pegboard and the twelve part templates, laid out from Layouts/robots.json; drawn from the
// Art/Robots atlas.
class RobotsPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Robots";
    static constexpr const char* Background = "Backgrounds/robots_garage.svg";
    static constexpr const char* RobotSkeleton = "robots_robot";
    // Bones of the robot skeleton that parts ride on.
    static constexpr const char* HatBone = "head";
    static constexpr const char* GlassesBone = "eyes";
    static constexpr const char* PantsBone = "hips";
    static constexpr const char* ToolsBone = "hand_r";
    static constexpr const char* OtherHandBone = "hand_l";
    // From a robot's middle (its drop zone's centre) down to where it stands.
    static constexpr float FeetBelowCentre = 330;
    // The floor in front of the robots' feet, above the lowest edge any screen shape shows.
    static constexpr float RideGroundY = -500;

    static RobotsPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
