/*
 * Fills a row's label and makes the row open its target page by adding a navigation button to it.
 * The label and the target must be set before Start, which reads them once.
 */
#include "framework/settings/SettingsRedirect.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonNavigateTo.h"

namespace orvanta {

void SettingsRedirect::Start() {
    _uiLabel = GetSceneObject().GetComponentInChildren<engine::UILabel>(true);
    if (_uiLabel)
        _uiLabel->SetText(Label);
    else
        GetScene().GetLog().Error("SettingsRedirect: no label below the row", GetSceneObject().GetName());
    _boxCollider = GetSceneObject().GetComponentInChildren<engine::BoxCollider>(true);
    // Without a target no button is added, and the row just shows its text.
    if (PageBase* target = TargetPanel.Get())
        GetSceneObject().AddComponent<UIButtonNavigateTo>().TargetPanel = &target->GetSceneObject();
}

} // namespace orvanta
