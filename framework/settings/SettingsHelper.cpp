/*
 * Supplies the templates from which the base class makes settings rows, and fits the list to the
 * screen. Rows added through AddControl are connected to the scroll view one by one, while Start
 * connects the panel's siblings and runs the first layout. Layout measures the first row, so it
 * needs a row in the list to set the scale.
 */
#include "framework/settings/SettingsHelper.h"

#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/settings/SettingsButtonSimple.h"
#include "framework/settings/SettingsCheckbox.h"
#include "framework/settings/SettingsRadioButtonGroup.h"
#include "framework/settings/SettingsRedirect.h"
#include "framework/settings/SettingsSlider.h"
#include "framework/settings/SettingsTitle.h"

#include <typeindex>

namespace orvanta {

// Registering again replaces the earlier entry. A template left null is stored too, and AddControl
// then reports it as not registered.
void SettingsHelper::RegisterTemplates() {
    RegisterTemplate(typeid(SettingsCheckbox), CheckboxTemplate);
    RegisterTemplate(typeid(SettingsSlider), SliderTemplate);
    RegisterTemplate(typeid(SettingsTitle), TitleTemplate);
    RegisterTemplate(typeid(SettingsRedirect), RedirectTemplate);
    RegisterTemplate(typeid(SettingsRadioButtonGroup), RadioButtonsGroupTemplate);
    RegisterTemplate(typeid(SettingsButtonSimple), ButtonSimpleTemplate);
}

void SettingsHelper::Start() {
    if (!SettingsList) return;
    if (engine::Transform* parent = GetTransform().GetParent())
        for (int i = 0; i < parent->GetChildCount(); ++i)
            if (auto* drag = parent->GetChild(i)->GetSceneObject().GetComponent<engine::UIDragScrollView>())
                drag->SetScrollView(ScrollView.Get());
    Layout();
}

void SettingsHelper::Layout() {
    if (!SettingsList) return;
    const engine::Screen& screen = GetScene().GetScreen();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    GetTransform().SetLocalPosition({0, 0, 0});
    if (engine::UIScrollView* view = ScrollView.Get())
        if (auto* panel = view->GetSceneObject().GetComponent<engine::UIPanel>()) {
            panel->SetClipping(engine::UIClipping::HardClip);
            panel->SetBaseClipRegion({0, 0}, {width, 0.9f * height});
        }
    engine::Transform& list = SettingsList->GetTransform();
    // Without a row or a background there is nothing to measure; the clipping is already set, but
    // the list keeps its scale and position.
    if (list.GetChildCount() == 0 || !Background) return;
    const auto* collider = list.GetChild(0)->GetSceneObject().GetComponent<engine::BoxCollider>();
    if (!collider || collider->GetSize().x <= 0) return;
    const float w = static_cast<float>(Background->GetWidth());
    const float s = w / collider->GetSize().x;
    list.SetLocalScale({s, s, 1});
    // With a background 600 wide, a first row of 300 by 50 and a screen 1000 high, s is 2 and the
    // list goes to x = -300, y = 500 - 50 - 50 = 400. The 0.05 is half of the tenth of the height
    // that the clip region leaves out.
    list.SetLocalPosition({-w / 2, height / 2 - s * collider->GetSize().y / 2 - 0.05f * height, 0});
}

// AddControl calls this for each new copy, even one that lacks the expected component.
void SettingsHelper::InitComponent(engine::SceneObject& control) {
    if (auto* drag = control.GetComponentInChildren<engine::UIDragScrollView>(true))
        drag->SetScrollView(ScrollView.Get());
}

} // namespace orvanta
