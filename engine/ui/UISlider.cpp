/*
 * Sets the value from the pointer's horizontal place along the background, 0 at its left edge and
 * 1 at its right.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/Scene.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UISlider::SetFromPointer() {
    const UICamera* camera = GetScene().FindObjectOfType<UICamera>();
    UIWidget* back = GetBackground();
    if (!camera || !back) return;
    const auto corners = back->GetWorldCorners();
    const float x0 = corners[0].x, x1 = corners[3].x;
    // A background of no width would make the division below fail.
    if (x1 == x0) return;
    SetValue((camera->GetLastPointerPosition().x - x0) / (x1 - x0));
}

void UISlider::OnPress(bool isDown) {
    if (isDown) SetFromPointer();
}

void UISlider::OnDrag(Vector2) {
    SetFromPointer();
}

} // namespace engine
