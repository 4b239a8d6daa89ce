/*
 * Derives a widget's effective alpha, whole-unit size and corner positions from its stored fields,
 * its transform and the panel found above it.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"

#include <cmath>

namespace engine {

float UIWidget::GetFinalAlpha() const {
    const UIPanel* panel = GetPanel();
    return _color.a * (panel ? panel->GetFinalAlpha() : 1.0f);
}

void UIWidget::SetWidth(float width) {
    // Tested before the cast, since converting NaN or infinity to int is undefined: 12.9 gives 12,
    // while NaN and -3 give 0.
    _width = std::isfinite(width) && width > 0 ? static_cast<int>(width) : 0;
}

void UIWidget::SetHeight(float height) {
    _height = std::isfinite(height) && height > 0 ? static_cast<int>(height) : 0;
}

std::array<Vector3, 4> UIWidget::GetLocalCorners() const {
    const Vector2 p = GetPivotOffset();
    // A pivot offset of (0.5, 0.5) on a 100 by 100 widget puts the corners at -50 and 50.
    const float x0 = -p.x * static_cast<float>(_width), y0 = -p.y * static_cast<float>(_height);
    const float x1 = x0 + static_cast<float>(_width), y1 = y0 + static_cast<float>(_height);
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> UIWidget::GetWorldCorners() const {
    std::array<Vector3, 4> c = GetLocalCorners();
    const Matrix4x4 m = GetTransform().GetLocalToWorldMatrix();
    for (Vector3& v : c)
        v = m.MultiplyPoint(v);
    return c;
}

UIPanel* UIWidget::GetPanel() const {
    return GetComponentInParent<UIPanel>();
}

} // namespace engine
