/*
 * Fills the widget with one untextured quad spanning its opposite local corners.
 */
#include "engine/ui/UIFilledRect.h"

namespace engine {

void UIFilledRect::OnFill(UIGeometry& geometry, const UIFillContext&) {
    geometry.SetTexture(nullptr);
    const auto c = GetLocalCorners();
    geometry.AddQuad(c[0].XY(), c[2].XY(), {0, 0}, {1, 1});
}

} // namespace engine
