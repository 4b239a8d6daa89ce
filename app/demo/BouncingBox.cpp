/*
 * Moves a box by its velocity times the frame time, then clamps each axis on its own. The limits
 * come from the current screen size every frame.
 */
#include "app/demo/BouncingBox.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace app::demo {

namespace {
// Keeps one coordinate within [-limit, limit], turning the speed away from the edge it hit.
void Bounce(float& position, float& speed, float limit) {
    if (position > limit) {
        position = limit;
        // Sets the sign rather than flipping it, so a box already heading inwards is not turned
        // back out.
        speed = -std::abs(speed);
    } else if (position < -limit) {
        position = -limit;
        speed = std::abs(speed);
    }
}
} // namespace

void BouncingBox::Update() {
    engine::Scene& scene = GetScene();
    const float dt = static_cast<float>(scene.GetTime().DeltaTime());
    engine::Transform& t = GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    // Furthest the centre may go: a screen 800 wide and a box 80 wide give 360. A box wider than
    // the screen gives 0 and stays centred.
    const float halfWidth =
        std::max(0.0f, (static_cast<float>(scene.GetScreen().Width()) - size.x) / 2);
    const float halfHeight =
        std::max(0.0f, (static_cast<float>(scene.GetScreen().Height()) - size.y) / 2);
    Bounce(p.x, velocity.x, halfWidth);
    Bounce(p.y, velocity.y, halfHeight);
    t.SetLocalPosition(p);
}

} // namespace app::demo
