/*
 * Moves each cloud a step right per update, skipping empty references.
 */
#include "game/levels-map/CloudsController.h"

#include "engine/core/Transform.h"

namespace game {

void CloudsController::Update() {
    for (const engine::Ref<engine::Transform>& ref : Clouds) {
        engine::Transform* cloud = ref.Get();
        if (!cloud) continue;
        engine::Vector3 p = cloud->GetLocalPosition();
        // The step still follows: past 1300, a cloud lands at -1295 with the default speed.
        if (p.x > _rightPoint) p = {_leftPoint, p.y, 0};
        p.x += MoveSpeed;
        cloud->SetLocalPosition(p);
    }
}

} // namespace game
