#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
struct SceneArt;
} // namespace game

namespace game::professions {

class ProfessionsPage;

// The professions page: a meadow by a building site with four workers standing on the grass
// and their twelve things waiting on the path below, laid out from Layouts/professions.json;
// the things are drawn from the Art/Professions atlas, the workers by one skeleton with a
// skin per trade.
class ProfessionsPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Professions";
    static constexpr const char* Background = "Backgrounds/professions_meadow.svg";
    static constexpr const char* WorkerSkeleton = "professions_worker";
    static constexpr const char* SwayClip = "Clips/Professions/professions_thing_sway.json";
    // The worker's point is the middle of its body; the skeleton stands this far below it.
    static constexpr float FeetBelow = 230;
    // Back to front: the page, the workers, what they hold, the bursts, the waiting things.
    static constexpr int WorkerOrder = 2;
    static constexpr int HeldOrder = 4;
    static constexpr int BurstOrder = 5;
    static constexpr int ItemsOrder = 6;
    // The lower edge of the path below the workers' feet, emptied by the time the rides run,
    // above the lowest edge any screen shape shows (-576).
    static constexpr float RideGroundY = -500;

    static ProfessionsPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game::professions
