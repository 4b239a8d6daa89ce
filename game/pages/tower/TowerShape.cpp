/*
 * Converts a hole's position from the tower's frame to that of the loose figures.
 */
#include "game/pages/tower/TowerShape.h"

#include "engine/core/SceneObject.h"

namespace game::tower {

engine::Vector2 TowerShape::GetCenterPosition() const {
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    return {p.x - ShiftX, p.y};
}

} // namespace game::tower
