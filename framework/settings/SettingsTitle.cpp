/*
 * Finds a label on this object or below it at the start and writes Label into it; without one it
 * logs an error and stops.
 */
#include "framework/settings/SettingsTitle.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace orvanta {

void SettingsTitle::Start() {
    _uiLabel = GetSceneObject().GetComponentInChildren<engine::UILabel>(true);
    if (!_uiLabel) {
        GetScene().GetLog().Error("SettingsTitle: no label below the title", GetSceneObject().GetName());
        return;
    }
    _uiLabel->SetText(Label);
}

} // namespace orvanta
