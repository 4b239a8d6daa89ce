/*
 * Moves a content transform under a panel. Drag shifts the content at once and sums the moves;
 * while pressed, Update turns that sum into a smoothed velocity, and after the release it coasts
 * on it and eases the content back from an edge it has passed. ConstrainOffset serves dragging,
 * resetting and updating alike: it measures the content's widgets against the panel's clip region
 * and returns the correction still needed, zero when none is.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// A content set explicitly wins over the first child. The result is null when there is neither, so
// callers check it.
Transform* UIScrollView::GetContent() const {
    if (Transform* t = _content.Get()) return t;
    const Transform& own = GetTransform();
    return own.GetChildCount() > 0 ? own.GetChild(0) : nullptr;
}

Vector2 UIScrollView::Restrict(Vector2 move) const {
    if (_movement == Movement::Horizontal) move.y = 0;
    if (_movement == Movement::Vertical) move.x = 0;
    return move;
}

void UIScrollView::Press(bool isDown) {
    // A press stops any coasting. A release leaves the velocity as the last Update smoothed it,
    // and that becomes the momentum.
    _pressed = isDown;
    if (isDown) {
        _velocity = {};
        _frameDrag = {};
    }
}

void UIScrollView::Drag(Vector2 delta) {
    Transform* content = GetContent();
    if (!content || !_pressed) return;
    // Dividing by the world scale turns pixels into panel units: at scale 0.5 a 10 pixel drag
    // moves the content 20 units. A scale near zero counts as 1 to keep the division finite.
    const Vector3 scale = GetTransform().GetLossyScale();
    const float sx = std::abs(scale.x) > 1e-6f ? scale.x : 1.0f;
    const float sy = std::abs(scale.y) > 1e-6f ? scale.y : 1.0f;
    Vector2 move = Restrict({delta.x / sx, delta.y / sy});
    // Pulled further past an edge, the content follows the finger at half speed.
    const Vector2 over = ConstrainOffset();
    // Opposite signs mean the move leads away from the correction: with over.x at -20, a move of
    // 10 becomes 5, while a move of -10 stays whole.
    if (over.x * move.x < 0) move.x *= 0.5f;
    if (over.y * move.y < 0) move.y *= 0.5f;
    content->SetLocalPosition(content->GetLocalPosition() + Vector3{move.x, move.y, 0});
    _frameDrag += move;
}

std::optional<Rect> UIScrollView::ContentBounds() const {
    Transform* content = GetContent();
    if (!content) return std::nullopt;
    std::vector<UIWidget*> widgets;
    content->GetSceneObject().GetComponentsInChildren<UIWidget>(widgets);
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const Matrix4x4 toPanel = GetTransform().GetWorldToLocalMatrix();
    for (const UIWidget* w : widgets) {
        for (const Vector3& c : w->GetWorldCorners()) {
            const Vector3 p = toPanel.MultiplyPoint(c);
            // The first corner seeds the box; starting from zero would stretch it to the panel's
            // origin.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (!any) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// How far the content must move (panel units) to sit inside the view: content larger than
// the view must cover it; smaller content keeps to the top-left.
Vector2 UIScrollView::ConstrainOffset() const {
    const UIPanel* panel = GetComponent<UIPanel>();
    const std::optional<Rect> bounds = ContentBounds();
    if (!panel || !bounds) return {};
    const Rect view = panel->GetFinalClipRegion();
    Vector2 offset{};
    if (bounds->width <= view.width) {
        offset.x = view.x - bounds->x;
    } else {
        // With content wider than the view at most one of these holds. For a view from -100 to 100
        // and content from -150 to 50, the right edge falls short and the offset is 50.
        if (bounds->x > view.x) offset.x = view.x - bounds->x;
        if (bounds->XMax() < view.XMax()) offset.x = view.XMax() - bounds->XMax();
    }
    if (bounds->height <= view.height) {
        offset.y = view.YMax() - bounds->YMax();
    } else {
        if (bounds->YMax() < view.YMax()) offset.y = view.YMax() - bounds->YMax();
        if (bounds->y > view.y) offset.y = view.y - bounds->y;
    }
    return Restrict(offset);
}

void UIScrollView::ResetPosition() {
    Transform* content = GetContent();
    if (!content) return;
    _velocity = {};
    const Vector2 off = ConstrainOffset();
    content->SetLocalPosition(content->GetLocalPosition() + Vector3{off.x, off.y, 0});
}

void UIScrollView::Update() {
    Transform* content = GetContent();
    if (!content) return;
    const float dt = static_cast<float>(GetScene().GetTime().DeltaTime());
    // The drag speed below divides by dt. A drag summed before a zero-length frame is kept for the
    // next one.
    if (dt <= 0) return;
    if (_pressed) {
        // Smoothed drag speed, in panel units per second.
        const Vector2 speed = _frameDrag / dt;
        // Each frame goes halfway to the new speed: a steady 400 gives 200, 300, 350. A finger
        // held still halves the velocity each frame, so a late release hardly coasts.
        _velocity = Vector2::Lerp(_velocity, speed, 0.5f);
        _frameDrag = {};
        return;
    }
    // No momentum past an edge: the spring takes over there.
    Vector2 off = ConstrainOffset();
    if (off.x != 0) _velocity.x = 0;
    if (off.y != 0) _velocity.y = 0;
    if (_velocity.Length() > 1.0f) {
        content->SetLocalPosition(content->GetLocalPosition() +
                                  Vector3{_velocity.x * dt, _velocity.y * dt, 0});
        // The exponential makes the fade independent of frame rate. At dampening 5 and dt 0.02
        // about 90 percent remains.
        _velocity = _velocity * std::exp(-_dampening * dt);
        off = ConstrainOffset();
    } else {
        _velocity = {};
    }
    if (off.x != 0 || off.y != 0) {
        // The same form for the spring: at dt 0.02 k is about 0.21, so an offset of 100 closes by
        // 21 units. Easing alone would never quite arrive, so the last half unit is taken in one
        // step.
        const float k = 1.0f - std::exp(-12.0f * dt);
        Vector2 step = off * k;
        if (std::abs(off.x) < 0.5f) step.x = off.x;
        if (std::abs(off.y) < 0.5f) step.y = off.y;
        content->SetLocalPosition(content->GetLocalPosition() + Vector3{step.x, step.y, 0});
        if (off.x != 0) _velocity.x = 0;
        if (off.y != 0) _velocity.y = 0;
    }
}

} // namespace engine
