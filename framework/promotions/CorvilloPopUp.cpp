/*
 * Lifts the popup's own panel to the scene's next free depth once the base class's Awake has run.
 */
#include "framework/promotions/CorvilloPopUp.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"

namespace orvanta {

void CorvilloPopUp::Awake() {
    SimpleImagePopUp::Awake();
    if (auto* panel = GetSceneObject().GetComponent<engine::UIPanel>())
        panel->SetDepth(engine::UIPanel::NextFreeDepth(GetScene()));
}

} // namespace orvanta
