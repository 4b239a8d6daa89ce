/*
 * Rebuilds the marker list from the current input each frame. Ended and cancelled touches are left
 * out, so a lifted finger loses its marker straight away.
 */
#include "app/demo/PointerMarkers.h"

#include "engine/core/Scene.h"

namespace app::demo {

void PointerMarkers::Update() {
    const engine::Input& input = GetScene().GetInput();
    _points.clear();
    for (const engine::Touch& t : input.Touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
            _points.push_back(t.position);
    if (input.GetMouseButton(0)) {
        const engine::Vector3 m = input.MousePosition();
        _points.push_back({m.x, m.y});
    }
}

} // namespace app::demo
