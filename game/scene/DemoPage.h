#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/pages/PageBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TextureCache;
class UIButton;
} // namespace engine

namespace orvanta {
class UIButtonSimpleBase;
}

namespace game {

// A placeholder page until the game's own pages arrive: its button clicks and goes on to
// Next, or back when there is no Next; the menu music plays while it is shown. The escape key
// goes back as on every page.
class DemoPage final : public orvanta::PageBase {
public:
    static constexpr const char* ClickSound = "button_click_1";

    engine::Ref<orvanta::NavigationControl> Next;
    engine::Ref<engine::UIButton> Button;
    // Child-locked buttons: a completed hold is written to the log.
    std::vector<engine::Ref<orvanta::UIButtonSimpleBase>> LockedButtons;
    // Opens a text popup for the grown-ups (one of the locked buttons).
    engine::Ref<orvanta::UIButtonSimpleBase> PopUpButton;
    // Opens an image popup showing the picture at PopUpPicturePath (an SVG).
    engine::Ref<orvanta::UIButtonSimpleBase> ImagePopUpButton;
    std::shared_ptr<engine::TextureCache> Textures;
    std::string PopUpPicturePath;

    void OnNavigatedTo(const std::any& arg) override;

protected:
    void Start() override;

private:
    void OpenPopUp();
    void OpenImagePopUp();
    void CloseOnClick(engine::SceneObject* button);

    engine::Subscription _clicked;
    engine::Subscription _popUpClicked;
    engine::Subscription _imagePopUpClicked;
    std::vector<engine::Subscription> _popUpButtons;
    std::vector<engine::Subscription> _unlocked;
};

} // namespace game
