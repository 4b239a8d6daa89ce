#pragma once

#include "engine/core/Ref.h"
#include "framework/settings/SettingsControlBase.h"

#include <any>
#include <string>

namespace engine {
class BoxCollider;
class UILabel;
} // namespace engine

namespace orvanta {

class PageBase;

// A row that opens another page: a navigate-to button is put on it at start.
class SettingsRedirect : public SettingsControlBase<std::any> {
public:
    std::string Label;
    engine::Ref<PageBase> TargetPanel;

protected:
    void Start() override;

private:
    engine::Ref<engine::UILabel> _uiLabel;
    engine::Ref<engine::BoxCollider> _boxCollider;
};

} // namespace orvanta
