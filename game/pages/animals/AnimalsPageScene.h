#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class AnimalsPage;
struct SceneArt;

// The animals page: the river landscape with the birds' tree, the rabbits' hill and the
// fishes' pond, the near bank where the animals wait, and one animal template per entry of
// Layouts/animals.json (a skeleton per kind, a skin per colour).
class AnimalsPageScene {
public:
    static constexpr const char* Background = "Backgrounds/animals_river.svg";
    static constexpr const char* BirdSkeleton = "animals_bird";
    static constexpr const char* RabbitSkeleton = "animals_rabbit";
    static constexpr const char* FishSkeleton = "animals_fish";
    // The sandy path along the bottom edge of the near bank, below the waiting animals.
    static constexpr float RideGroundY = -528;

    static AnimalsPage& Build(engine::SceneObject& applicationObject, const SceneArt& art);
};

} // namespace game
