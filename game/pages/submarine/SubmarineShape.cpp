/*
 * Turns a hole's local position into the shapes' frame: local x 400 becomes 50.
 */
#include "game/pages/submarine/SubmarineShape.h"

#include "engine/core/SceneObject.h"

namespace game::submarine {

engine::Vector2 SubmarineShape::GetCenterPosition() const {
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    return {p.x - ShiftX, p.y};
}

} // namespace game::submarine
