/*
 * Keeps a value from 0 to 1 and, when it changes, sizes the foreground and moves the thumb along
 * the background before raising Changed.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

UIWidget* UIProgressBar::GetBackground() const {
    if (UIWidget* w = _background.Get()) return w;
    return GetComponent<UIWidget>();
}

void UIProgressBar::SetValue(float value) {
    // NaN would pass through the clamp and never equal the stored value, so non-finite input
    // becomes 0.
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    Changed.Invoke(value);
}

void UIProgressBar::UpdateVisuals() {
    UIWidget* back = GetBackground();
    if (!back) return;
    const auto corners = back->GetWorldCorners();
    if (UIWidget* fore = _foreground.Get(); fore && fore != back) {
        // Widths are in each widget's own units; go through world space.
        const float worldWidth = (corners[3].x - corners[0].x) * _value;
        // A background 200 wide in world space at value 0.25 gives 50, or 100 units for a
        // foreground scaled by 0.5.
        const float foreScale = fore->GetTransform().GetLossyScale().x;
        fore->SetWidth(std::abs(foreScale) > 1e-6f ? std::round(worldWidth / std::abs(foreScale))
                                                   : 0);
    }
    if (Transform* thumb = _thumb.Get()) {
        // The thumb runs between the midpoints of the left and right edges and keeps its own z.
        const Vector3 left = (corners[0] + corners[1]) * 0.5f;
        const Vector3 right = (corners[3] + corners[2]) * 0.5f;
        const Vector3 p = Vector3::Lerp(left, right, _value);
        thumb->SetPosition({p.x, p.y, thumb->GetPosition().z});
    }
}

} // namespace engine
