/*
 * Shifts a widget horizontally when one of two opposite corners lies outside the screen's safe
 * area. The corners are converted to screen pixels and compared with that area, and the overlap is
 * converted back to local units for the move. Once both corners are inside, further calls change
 * nothing.
 */
#include "framework/layout/NotchLayoutUi.h"

#include "engine/core/Scene.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace orvanta {

void NotchLayoutUi::UpdatePosition() {
    if (!MainCamera) MainCamera = GetScene().FindObjectOfType<engine::UICamera>();
    engine::UIWidget* widget = Widget.Get();
    if (!MainCamera || !widget || !IsActiveAndEnabled()) return;
    const engine::Screen& screen = GetScene().GetScreen();
    // World units are screen pixels around the screen's centre.
    const engine::Vector3 half{static_cast<float>(screen.Width()) / 2,
                               static_cast<float>(screen.Height()) / 2, 0};
    const auto local = widget->GetLocalCorners();
    const auto world = widget->GetWorldCorners();
    const engine::Vector3 b = world[0] + half, t = world[2] + half;
    const engine::Rect safe = screen.SafeArea();
    const float xMin = safe.x, xMax = safe.x + safe.width, yMin = safe.y,
                yMax = safe.y + safe.height;
    auto inside = [&](engine::Vector3 p) {
        return yMin <= p.y && p.y < yMax && xMin <= p.x && p.x < xMax;
    };
    if (inside(b) && inside(t)) return;
    // A widget with no width on screen would make the division below fail.
    if (t.x == b.x) return;
    const float u = (local[2].x - local[0].x) / (t.x - b.x); // local units per screen pixel
    float direction = 1, d = 0;
    if (b.x < xMin) {
        d = xMin - b.x;
    } else if (t.x > xMax) {
        direction = -1;
        d = t.x - xMax;
    }
    engine::Transform& wt = widget->GetTransform();
    engine::Vector3 p = wt.GetLocalPosition();
    // With xMin = 80, a left edge at 30, Offset 10 and u = 0.5, the widget moves right by 0.5 *
    // (50 + 10) = 30 local units.
    p.x += direction * u * (d + Offset);
    wt.SetLocalPosition(p);
}

} // namespace orvanta
