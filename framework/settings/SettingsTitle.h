#pragma once

#include "engine/core/Ref.h"
#include "framework/settings/SettingsControlBase.h"

#include <any>
#include <string>

namespace engine {
class UILabel;
}

namespace orvanta {

// A section title; its value is not used.
class SettingsTitle : public SettingsControlBase<std::any> {
public:
    std::string Label;

protected:
    void Start() override;

private:
    engine::Ref<engine::UILabel> _uiLabel;
};

} // namespace orvanta
