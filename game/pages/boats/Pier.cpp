/*
 * Decides whether a dropped boat belongs to a pier and moors it there. Init must come first, since
 * it sets the number Check compares and forgets the berths taken earlier; Snap then fills the
 * berths in list order, recording each in _disablePositions.
 */
#include "game/pages/boats/Pier.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/pages/boats/Boat.h"

#include <algorithm>

namespace game {

using engine::Vector2;

Vector2 Pier::GetPosition() const {
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    return {p.x, p.y};
}

bool Pier::InZone(Vector2 pier, Vector2 position) {
    // The bounds themselves are outside. A pier at (-400, -300) accepts x between -1200 and 400
    // and y between -400 and -50.
    return pier.x - ZoneHalfWidth < position.x && position.x < pier.x + ZoneHalfWidth &&
           pier.y - ZoneBelow < position.y && position.y < pier.y + ZoneAbove;
}

bool Pier::Check(Vector2 position, int number) const {
    return InZone(GetPosition(), position) && number == Number;
}

void Pier::Init(int number, Boat& boat) {
    _disablePositions.clear();
    Number = number;
    boat.GetTransform().SetParent(&GetTransform(), true);
    // The marker's place is not recorded as taken, so it must not coincide with a berth.
    boat.SnapOnTargetPosition(DefaultBoatPosition, 0, MarkerDepth, true, nullptr);
    boat.SetWavesActive(false);
    boat.SetShow(true);
}

void Pier::Snap(Boat& boat, const std::vector<Vector2>& positions) {
    boat.GetTransform().SetParent(&GetTransform(), true);
    const auto free = std::find_if(positions.begin(), positions.end(), [this](Vector2 p) {
        // Exact comparison works because taken berths are copies of values from the same list.
        return std::find(_disablePositions.begin(), _disablePositions.end(), p) ==
               _disablePositions.end();
    });
    // With an empty list this stays (0, 0), the pier's own place.
    Vector2 berth{};
    if (free != positions.end()) {
        berth = *free;
    } else {
        // More boats than berths: the boat shares the last berth rather than staying adrift.
        GetScene().GetLog().Error("Pier has no free berth left; the boat shares the last one",
                                  GetName());
        if (!positions.empty()) berth = positions.back();
    }
    _disablePositions.push_back(berth);
    engine::Ref<Boat> moored(boat);
    boat.SnapOnTargetPosition(berth, SnapSeconds, MooredDepth, true, [moored] {
        if (moored) moored->ChangeDepth();
    });
}

} // namespace game
