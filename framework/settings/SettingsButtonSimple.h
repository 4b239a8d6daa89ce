#pragma once

#include "engine/core/Ref.h"
#include "framework/settings/SettingsControlBase.h"

#include <any>

namespace engine {
class UILabel;
}

namespace orvanta {

class UIButtonSimpleBase;

// A plain button row; whoever adds it listens to the button's Click.
class SettingsButtonSimple : public SettingsControlBase<std::any> {
public:
    engine::Ref<engine::UILabel> Label;
    engine::Ref<UIButtonSimpleBase> UiButtonSimple; // any kind of button (a held one too)
};

} // namespace orvanta
