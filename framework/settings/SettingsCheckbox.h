#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/settings/SettingsControlBase.h"

#include <string>

namespace engine {
class BoxCollider;
class UILabel;
} // namespace engine

namespace orvanta {

// A switch: the toggle below it shows the value, and every change of the toggle sets it.
class SettingsCheckbox : public SettingsControlBase<bool> {
public:
    std::string Label;

protected:
    void Start() override;

private:
    engine::Ref<engine::UILabel> _uiLabel;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Subscription _changed;
};

} // namespace orvanta
