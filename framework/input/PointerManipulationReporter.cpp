/*
 * Hit test of a pointer reporter, limited to a panel's clip rectangle. Start looks up the nearest
 * panel above; the inherited per-frame polling then calls IsPointInner for touches and the mouse.
 */
#include "framework/input/PointerManipulationReporter.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"

namespace orvanta {

void PointerManipulationReporter::Start() {
    _uiPanel = GetComponentInParent<engine::UIPanel>();
    if (!_uiPanel) {
        GetScene().GetLog().Error("Can not find drag and drop panel.", GetName());
        return;
    }
    if (!_uiPanel->IsClipping()) {
        GetScene().GetLog().Error("The drag and drop panel must clip its content.", _uiPanel->GetName());
        return;
    }
    // Reached only for a clipping panel. Otherwise this stays empty and IsPointInner rejects all
    // points, so no pointer is reported.
    _panelTransform = &_uiPanel->GetTransform();
}

bool PointerManipulationReporter::IsPointInner(engine::Vector3 point) const {
    if (!_uiPanel || !_panelTransform) return false;
    const engine::Rect clip = _uiPanel->GetFinalClipRegion();
    const engine::Vector2 c = clip.Center();
    const engine::Vector3 p = _panelTransform->GetLocalPosition();
    engine::Scene& scene = GetScene();
    const auto W = static_cast<float>(scene.GetScreen().Width());
    const auto H = static_cast<float>(scene.GetScreen().Height());
    // On a 1000 pixel wide screen, a 400 wide clip centred at 0 in a panel at x = 50 starts at 300
    // + 50 = 350 and ends at 750.
    const float left = c.x + (W - clip.width) * 0.5f + p.x;
    const float bottom = c.y + (H - clip.height) * 0.5f + p.y;
    return left < point.x && point.x < left + clip.width && bottom < point.y && point.y < bottom + clip.height;
}

} // namespace orvanta
