#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class FiordPage;
struct SceneArt;

// The fiord page: mountains over a fiord, the ships in the water (each a skeleton that shows
// its colour and size, in the waves the boats page floats its boats in) and the twenty-four
// Viking templates on the pebble shore, laid out from Layouts/fiord.json.
class FiordPageScene {
public:
    static constexpr const char* Background = "Backgrounds/fiord_shore.svg";
    static constexpr const char* ShipSkeleton = "fiord_ship";
    static constexpr const char* VikingSkeleton = "fiord_viking";
    // The boats page's ring of waves around a floating hull.
    static constexpr const char* WavesSkeleton = "boat_waves";
    static constexpr const char* WavesAnimation = "waves";
    // Sorting orders: the waves under the ships, the ships under the Vikings (5, and 50 while
    // carried), the burst of a right answer over a Viking jumping aboard.
    static constexpr int WavesOrder = 1;
    static constexpr int ShipOrder = 2;
    static constexpr int BurstOrder = 6;
    // The pebble beach below the waiting Vikings' feet, far below the ships.
    static constexpr float RideGroundY = -540;

    static FiordPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
