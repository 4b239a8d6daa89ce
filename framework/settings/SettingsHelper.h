#pragma once

#include "engine/core/Ref.h"
#include "framework/settings/SettingsHelperBase.h"

namespace engine {
class UIScrollView;
class UISprite;
} // namespace engine

namespace orvanta {

// The settings panel in a scroll view: every control's drags scroll the list, and the list is
// scaled so its rows are as wide as the background and starts just below the top of the screen.
class SettingsHelper : public SettingsHelperBase {
public:
    engine::Ref<engine::UIScrollView> ScrollView;
    engine::Ref<engine::UISprite> Background;
    std::shared_ptr<const engine::Prefab> CheckboxTemplate;
    std::shared_ptr<const engine::Prefab> SliderTemplate;
    std::shared_ptr<const engine::Prefab> TitleTemplate;
    std::shared_ptr<const engine::Prefab> RedirectTemplate;
    std::shared_ptr<const engine::Prefab> RadioButtonsGroupTemplate;
    std::shared_ptr<const engine::Prefab> ButtonSimpleTemplate;

    // Places the panel and the list for the current screen (done at start; call it again when
    // the screen or the background changes).
    void Layout();

protected:
    void Start() override;
    // The scene sets the templates after the component is made, so the map is filled from them
    // whenever a control is added.
    void RegisterTemplates() override;
    void InitComponent(engine::SceneObject& control) override;
};

} // namespace orvanta
