/*
 * Ties a toggle found below the control to the stored value when the control starts. The value
 * must be filled in beforehand, since the toggle is set from it once; afterwards changes flow from
 * the toggle through SetValue to the handler.
 */
#include "framework/settings/SettingsCheckbox.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

namespace orvanta {

void SettingsCheckbox::Start() {
    engine::Log& log = GetScene().GetLog();
    engine::UIToggle* toggle = GetSceneObject().GetComponentInChildren<engine::UIToggle>(true);
    if (!toggle) {
        log.Error("SettingsCheckbox: no toggle (UIToggle) below the check box", GetSceneObject().GetName());
        return;
    }
    // Set before subscribing, so showing the initial value does not reach OnChange.
    toggle->SetValue(_value);
    _changed = toggle->Changed.Subscribe([this](bool on) { SetValue(on); });
    _boxCollider = toggle->GetSceneObject().GetComponent<engine::BoxCollider>();
    if (!_boxCollider) log.Error("SettingsCheckbox: the toggle has no box collider", GetSceneObject().GetName());
    _uiLabel = toggle->GetSceneObject().GetComponentInChildren<engine::UILabel>(true);
    if (!_uiLabel) {
        log.Error("SettingsCheckbox: no label below the toggle", GetSceneObject().GetName());
        return;
    }
    _uiLabel->SetText(Label);
}

} // namespace orvanta
