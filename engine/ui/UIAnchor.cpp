/*
 * Moves an object to a corner, an edge's middle or the centre of a rectangle, taken from the
 * container widget or else the screen, then shifts it by both offsets.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine {

void UIAnchor::ApplyLayout() {
    float x0, y0, x1, y1;
    if (UIWidget* c = _container.Get()) {
        const auto k = c->GetWorldCorners();
        // Min and max keep x0 <= x1 and y0 <= y1 when the container is flipped.
        x0 = std::min(k[0].x, k[2].x);
        x1 = std::max(k[0].x, k[2].x);
        y0 = std::min(k[0].y, k[2].y);
        y1 = std::max(k[0].y, k[2].y);
    } else {
        const Screen& s = GetScene().GetScreen();
        x1 = static_cast<float>(s.Width()) / 2;
        y1 = static_cast<float>(s.Height()) / 2;
        x0 = -x1;
        y0 = -y1;
    }
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float x = cx, y = cy;
    switch (_side) {
    case Side::BottomLeft:
        x = x0;
        y = y0;
        break;
    case Side::Left:
        x = x0;
        break;
    case Side::TopLeft:
        x = x0;
        y = y1;
        break;
    case Side::Top:
        y = y1;
        break;
    case Side::TopRight:
        x = x1;
        y = y1;
        break;
    case Side::Right:
        x = x1;
        break;
    case Side::BottomRight:
        x = x1;
        y = y0;
        break;
    case Side::Bottom:
        y = y0;
        break;
    case Side::Center:
        break;
    }
    // On a screen 1920 wide, x runs from -960 to 960: Right with relative -0.1 and pixel offset 10
    // gives 960 - 192 + 10 = 778.
    x += _relativeOffset.x * (x1 - x0) + _pixelOffset.x;
    y += _relativeOffset.y * (y1 - y0) + _pixelOffset.y;
    const Vector3 current = GetTransform().GetPosition();
    GetTransform().SetPosition({x, y, current.z});
}

} // namespace engine
