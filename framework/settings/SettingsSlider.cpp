/*
 * Maps a value between Min and Max to a slider position from 0 to 1 and back. Min, Max and the
 * value are needed before Start, which places the slider first and listens afterwards.
 */
#include "framework/settings/SettingsSlider.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

void SettingsSlider::Start() {
    engine::Log& log = GetScene().GetLog();
    // Keeps the division below away from a range near zero.
    if (std::fabs(Max - Min) < 0.01f) {
        log.Error("Insert correct Max and Min.", GetSceneObject().GetName());
        return;
    }
    _uiSlider = GetSceneObject().GetComponentInChildren<engine::UISlider>(true);
    if (!_uiSlider) {
        log.Error("SettingsSlider: no slider (UISlider) below the control", GetSceneObject().GetName());
        return;
    }
    // With Min 10 and Max 20, a value of 15 shows at 0.5, and moving to 0.25 sets 12.5.
    _uiSlider->SetValue(std::clamp((_value - Min) / (Max - Min), 0.0f, 1.0f));
    _changed = _uiSlider->Changed.Subscribe(
        [this](float position) { SetValue(Min + (Max - Min) * std::clamp(position, 0.0f, 1.0f)); });
    _uiLabel = GetSceneObject().GetComponentInChildren<engine::UILabel>(true);
    if (!_uiLabel) {
        log.Error("SettingsSlider: no label below the control", GetSceneObject().GetName());
        return;
    }
    _uiLabel->SetText(Label);
}

} // namespace orvanta
