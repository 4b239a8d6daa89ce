#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/pages/PageBase.h"

namespace engine {
class UIButton;
} // namespace engine

namespace game {

// A placeholder page until the level map arrives: its button clicks and goes back; the menu
// music plays while it is shown. The escape key goes
// back as on every page.
class DemoPage final : public orvanta::PageBase {
public:
    static constexpr const char* ClickSound = "button_click_1";

    engine::Ref<engine::UIButton> Button;

    void OnNavigatedTo(const std::any& arg) override;

protected:
    void Start() override;

private:
    engine::Subscription _clicked;
};

} // namespace game
