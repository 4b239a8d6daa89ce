/*
 * Fits a box to the widget on the same object and tests world points against it in local space.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

namespace engine {

void BoxCollider::ResizeToWidget() {
    const UIWidget* w = GetComponent<UIWidget>();
    if (!w) return;
    const auto c = w->GetLocalCorners();
    _size = {c[2].x - c[0].x, c[2].y - c[0].y, 0};
    _center = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
}

bool BoxCollider::Contains(Vector3 worldPoint) const {
    const Vector3 p = GetTransform().InverseTransformPoint(worldPoint);
    // Points on the edge count as inside, z is ignored, and abs allows negative sizes.
    return std::abs(p.x - _center.x) <= std::abs(_size.x) / 2 &&
           std::abs(p.y - _center.y) <= std::abs(_size.y) / 2;
}

} // namespace engine
