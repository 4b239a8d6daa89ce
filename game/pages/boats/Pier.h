#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace game {

class Boat;

// A pier of the boats page: it takes the boats whose lifebuoy count is its number, each at
// the next free berth, beside the marker boat that shows the number.
class Pier : public engine::Component {
public:
    // The reach around the pier's place: wide to the sides, mostly above (where its boats lie).
    static constexpr float ZoneHalfWidth = 800;
    static constexpr float ZoneBelow = 100;
    static constexpr float ZoneAbove = 250;
    static constexpr float SnapSeconds = 0.5f;
    static constexpr int MarkerDepth = 1;
    static constexpr int MooredDepth = 2;

    int Number = 0;
    engine::Vector2 DefaultBoatPosition{-250, 150};

    // Moors `boat` as the pier's marker at once and takes `number` as the pier's count.
    void Init(int number, Boat& boat);
    // Whether a boat with `number` lifebuoys let go at `position` (the items' frame) belongs here.
    bool Check(engine::Vector2 position, int number) const;
    // Takes the boat to the first free berth of `positions`.
    void Snap(Boat& boat, const std::vector<engine::Vector2>& positions);

    engine::Vector2 GetPosition() const;
    const std::vector<engine::Vector2>& GetTakenPositions() const { return _disablePositions; }
    // Whether `position` lies within the reach of a pier standing at `pier` (strict).
    static bool InZone(engine::Vector2 pier, engine::Vector2 position);

private:
    std::vector<engine::Vector2> _disablePositions;
};

} // namespace game
