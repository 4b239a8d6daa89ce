#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/settings/SettingsControlBase.h"

#include <string>

namespace engine {
class UILabel;
class UISlider;
} // namespace engine

namespace orvanta {

// A value between Min and Max: the slider below it shows where the value lies, and moving the
// slider sets the value (always within [Min, Max]).
class SettingsSlider : public SettingsControlBase<float> {
public:
    std::string Label;
    float Min = 0;
    float Max = 1;

protected:
    void Start() override;

private:
    engine::Ref<engine::UISlider> _uiSlider;
    engine::Ref<engine::UILabel> _uiLabel;
    engine::Subscription _changed;
};

} // namespace orvanta
