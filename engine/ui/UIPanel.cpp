/*
 * Works out what a panel inherits from the panels around it: alpha, clipping and the made-ahead
 * state. Each query walks up through GetParentPanel when called and caches nothing, so changes to
 * an enclosing panel show at once.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

UIPanel* UIPanel::GetParentPanel() const {
    // Starts at the parent transform so the search cannot return this panel itself.
    const Transform* parent = GetTransform().GetParent();
    return parent ? parent->GetSceneObject().GetComponentInParent<UIPanel>() : nullptr;
}

float UIPanel::GetFinalAlpha() const {
    float a = _alpha;
    for (const UIPanel* p = GetParentPanel(); p; p = p->GetParentPanel())
        a *= p->_alpha;
    return a;
}

UIPanel* UIPanel::GetMadeAheadPanel() {
    for (UIPanel* p = this; p; p = p->GetParentPanel())
        if (p->_madeAhead) return p;
    return nullptr;
}

Vector2 UIPanel::GetViewSize() const {
    if (IsClipping()) return _clipSize;
    const Vector3 s = GetTransform().GetLossyScale();
    const Screen& screen = GetScene().GetScreen();
    // A scale near zero counts as 1 to avoid dividing by it; 1280 pixels at scale 2 give 640
    // units.
    const float sx = std::abs(s.x) > 1e-6f ? std::abs(s.x) : 1.0f;
    const float sy = std::abs(s.y) > 1e-6f ? std::abs(s.y) : 1.0f;
    return {static_cast<float>(screen.Width()) / sx, static_cast<float>(screen.Height()) / sy};
}

Rect UIPanel::GetFinalClipRegion() const {
    if (IsClipping())
        return {_clipCenter.x - _clipSize.x / 2, _clipCenter.y - _clipSize.y / 2, _clipSize.x,
                _clipSize.y};
    const Vector2 view = GetViewSize();
    // The world origin is the screen centre, so this is that centre in local units.
    const Vector3 centre = GetTransform().InverseTransformPoint({0, 0, 0});
    return {centre.x - view.x / 2, centre.y - view.y / 2, view.x, view.y};
}

std::optional<Rect> UIPanel::GetWorldClip() const {
    std::optional<Rect> outer;
    if (const UIPanel* parent = GetParentPanel()) outer = parent->GetWorldClip();
    if (!IsClipping()) return outer;
    const Rect local = GetFinalClipRegion();
    const Matrix4x4 m = GetTransform().GetLocalToWorldMatrix();
    const Vector3 a = m.MultiplyPoint({local.x, local.y, 0});
    const Vector3 b = m.MultiplyPoint({local.XMax(), local.YMax(), 0});
    // Min and abs keep the rectangle valid when a negative scale swaps the corners.
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (outer) {
        const float x0 = std::max(r.x, outer->x), y0 = std::max(r.y, outer->y);
        const float x1 = std::min(r.XMax(), outer->XMax()), y1 = std::min(r.YMax(), outer->YMax());
        // X ranges 0..100 and 50..200 leave 50..100; clips that do not overlap give size 0, never
        // a negative one.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return r;
}

bool UIPanel::IsVisible(Vector2 p) const {
    const std::optional<Rect> clip = GetWorldClip();
    return !clip || clip->Contains(p);
}

int UIPanel::NextFreeDepth(const Scene& scene) {
    std::vector<UIPanel*> panels;
    scene.FindObjectsOfType<UIPanel>(panels, true);
    int depth = INT_MIN;
    for (const UIPanel* p : panels)
        depth = std::max(depth, p->GetDepth());
    // Depths -5 and 3 give 4; a scene without panels starts at 0.
    return panels.empty() ? 0 : depth + 1;
}

} // namespace engine
