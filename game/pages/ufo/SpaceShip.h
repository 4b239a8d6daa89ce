#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class Alien;

// A space ship of the ufo page: it takes aliens with its number of eyes, its pilot first,
// three at a time, and beams them in when told.
class SpaceShip : public engine::Component {
public:
    static constexpr float ZoneHalfWidth = 300;
    static constexpr float ZoneHalfHeight = 1000;
    static constexpr int Seats = 3;
    static constexpr int SeatDepth = 5;
    static constexpr float SeatSeconds = 0.5f;
    static constexpr engine::Vector2 BeamPoint{0, -150}; // the hatch, ship-local
    static constexpr float BeamMoveSeconds = 0.2f;
    static constexpr float BeamShrinkSeconds = 0.3f;
    static constexpr double BeamInterval = 0.1;

    engine::Vector2 DefaultBoatPosition{-250, 150};
    int Number = 1;
    std::vector<engine::Vector2> TargetPositions;
    bool IsFull = false;
    // The tractor beam's glow, shown while the ship beams its aliens in.
    engine::Ref<engine::SceneObject> Beam;

    // Seats the pilot at once.
    void Init(Alien& alien);
    // Whether an alien with `number` eyes let go at `position` (the items' frame) may board.
    bool Check(engine::Vector2 position, int number) const;
    // Takes the alien to the next free seat.
    void Snap(Alien& alien);
    // Beams the aliens aboard in, one after the other, and empties the ship.
    engine::Routine Move();
    // Everyone aboard cheers.
    void Cheer();

    const std::vector<engine::Ref<Alien>>& GetAliens() const { return _aliens; }
    const std::vector<engine::Vector2>& GetTakenPositions() const { return _disablePositions; }
    engine::Vector2 GetPosition() const;

protected:
    void OnDisable() override;

private:
    void Board(Alien& alien);

    std::vector<engine::Vector2> _disablePositions;
    std::vector<engine::Ref<Alien>> _aliens;
};

} // namespace game
