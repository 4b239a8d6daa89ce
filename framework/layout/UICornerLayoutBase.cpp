/*
 * Subscribes to screen size changes while enabled, so that each one runs the subclass's Redraw.
 */
#include "framework/layout/UICornerLayoutBase.h"

#include "engine/core/Scene.h"

namespace orvanta {

void UICornerLayoutBase::OnEnable() {
    _screenResized = GetScene().GetScreen().SizeChanged.Subscribe([this](int, int) { Redraw(); });
}

} // namespace orvanta
