#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class UfoPage;
struct SceneArt;

// The ufo page: space over a moon, three saucers (their pilots' eye counts on their hulls)
// and the fifteen alien templates, laid out from Layouts/ufo.json; drawn from the Art/Ufo
// atlas and the alien skeleton.
class UfoPageScene {
public:
    static constexpr const char* AtlasFolder = "Art/Ufo";
    static constexpr const char* Background = "Backgrounds/ufo_space.svg";
    static constexpr const char* AlienSkeleton = "Skeletons/ufo_alien.json";
    static constexpr const char* AlienParts = "Skeletons/ufo_alien";
    static constexpr const char* SeatClip = "Clips/Ufo/ufo_alien_seat_bob.json";
    // Sorting orders: seated and waiting aliens 5 (ItemBase::DefaultDepth), the hulls in front
    // of the seated aliens' feet, the bursts above both; carried aliens and the hint's ghost
    // are at 50 and the hand above them (SortingPageScene).
    static constexpr int HullOrder = 6;
    static constexpr int BurstOrder = 7;
    // The moon's surface below the waiting aliens' feet (the lower row stands at -545), far
    // from the ships; the rides here fly, but a ground ride would run along it.
    static constexpr float RideGroundY = -550;

    static UfoPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
