/*
 * Sizes the widget on its object as a share of the screen, or of a container's world extent, along
 * the axes its style names.
 */
#include "engine/ui/UIStretch.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIWidget.h"

#include <cmath>

namespace engine {

void UIStretch::ApplyLayout() {
    if (_style == Style::None) return;
    UIWidget* widget = GetComponent<UIWidget>();
    if (!widget) {
        // Layout runs again and again, so the warning is given only once.
        if (!_reportedNoWidget)
            GetScene().GetLog().Warning("UIStretch needs a widget on its object", GetName());
        _reportedNoWidget = true;
        return;
    }
    // Container size in world pixels.
    Vector2 size{static_cast<float>(GetScene().GetScreen().Width()),
                 static_cast<float>(GetScene().GetScreen().Height())};
    if (UIWidget* c = _container.Get()) {
        const auto corners = c->GetWorldCorners();
        size = {std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
    }
    // World size is divided by scale to get local units: 800 pixels at relative size 0.5, scale 2
    // and offset 10 give a width of 210.
    const Vector3 scale = GetTransform().GetLossyScale();
    const float sx = std::abs(scale.x) > 1e-6f ? std::abs(scale.x) : 1.0f;
    const float sy = std::abs(scale.y) > 1e-6f ? std::abs(scale.y) : 1.0f;
    if (_style == Style::Horizontal || _style == Style::Both)
        widget->SetWidth(std::round(size.x * _relativeSize.x / sx + _pixelOffset.x));
    if (_style == Style::Vertical || _style == Style::Both)
        widget->SetHeight(std::round(size.y * _relativeSize.y / sy + _pixelOffset.y));
}

} // namespace engine
