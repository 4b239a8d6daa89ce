/*
 * Builds the rows of a radio group from the enumeration carried by the current value, then sizes
 * the background around them. The value must be set before Start, because it supplies both the
 * options and the initial choice. Later a toggle switched on passes through SetValue to the
 * handler.
 */
#include "framework/settings/SettingsRadioButtonGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/extensions/SceneObjectExtendedMethods.h"
#include "framework/layout/UIList.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {
void ShowBackground(engine::SceneObject& row, const char* sprite) {
    if (engine::Transform* background = row.GetTransform().Find("Background"))
        if (auto* s = background->GetSceneObject().GetComponent<engine::UISprite>()) s->SetSpriteName(sprite);
}
} // namespace

// Null for an option without a toggle, and for every option before Start has built the rows.
engine::UIToggle* SettingsRadioButtonGroup::ToggleOf(int optionValue) const {
    const auto it = _valueCheckboxesMap.find(optionValue);
    return it == _valueCheckboxesMap.end() ? nullptr : it->second.Get();
}

void SettingsRadioButtonGroup::Start() {
    engine::Log& log = GetScene().GetLog();
    if (!_value) {
        log.Error("Value of SettingsRadioButtonGroup can not be null.", GetSceneObject().GetName());
        return;
    }
    // Past this check the enumeration is not null and lists the value, so there is at least one
    // row to build.
    if (!_value->IsEnumValue()) {
        log.Error("Value.GetType() of SettingsRadioButtonGroup must be Enum.", GetSceneObject().GetName());
        return;
    }
    UIList* list = ContentList.Get();
    if (!list || !RadioButtonTemplate) {
        log.Error("SettingsRadioButtonGroup: no content list or no row template", GetSceneObject().GetName());
        return;
    }
    // Looked up before the rows are added, so that a row's own label cannot be taken for the
    // title.
    if (!Label) Label = list->GetSceneObject().GetComponentInChildren<engine::UILabel>(true);
    if (Label) Label->SetText(Title);

    // The counter is shared by all groups, so two groups never switch each other's toggles off:
    // the first takes 1, the next 2.
    const int group = _lastGroupIndex++;
    // This copy keeps the option list alive while the loop refers to it, whatever happens to
    // _value.
    const std::shared_ptr<const SettingsEnumeration> enumeration = _value->Enumeration;
    const auto& values = enumeration->Values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [option, name] = values[i];
        engine::SceneObject& row =
            SceneObjectExtendedMethods::AddChild(GetScene(), &list->GetSceneObject(), *RadioButtonTemplate, false);
        engine::UIToggle* toggle = row.GetComponentInChildren<engine::UIToggle>(true);
        if (toggle) {
            toggle->SetGroup(group);
            _valueCheckboxesMap[option] = toggle;
            // Shown before it listens, so filling the rows tells the handler nothing.
            toggle->SetValue(_value->Value == option);
            _changes.push_back(toggle->Changed.Subscribe([this, enumeration, option = option](bool on) {
                // The toggle being switched off is ignored, so choosing another row sets the value
                // once, not twice.
                if (on) SetValue(SettingsChoice{enumeration, option});
            }));
        } else {
            log.Error("SettingsRadioButtonGroup: the row template has no toggle", GetSceneObject().GetName());
        }
        if (auto* label = row.GetComponentInChildren<engine::UILabel>(true)) {
            const auto text = RadiobuttonsLabels.find(option);
            label->SetText(text == RadiobuttonsLabels.end() ? name : text->second);
            row.SetName(std::to_string(i + 1) + ". " + label->GetText());
        }
        if (i == 0) ShowBackground(row, "RadiobuttonTopBackground");
        // With a single option both calls hit the same row and the bottom sprite stays.
        if (i + 1 == values.size()) ShowBackground(row, "RadiobuttonBotomBackground");
    }

    // Three children of 300 by 40 give height 20 + 3 * 40 = 140 and width 300, which puts the
    // content at x = -150, y = 70 - 30 = 40.
    float height = 20, width = 0;
    engine::Transform& content = list->GetTransform();
    for (int j = 0; j < content.GetChildCount(); ++j) {
        engine::SceneObject& child = content.GetChild(j)->GetSceneObject();
        // Numbers every child of the list from 0, in front of the name a row already has: "1. Low"
        // as first child becomes "0. 1. Low".
        child.SetName(std::to_string(j) + ". " + child.GetName());
        if (const auto* collider = child.GetComponent<engine::BoxCollider>()) {
            height += collider->GetSize().y;
            width = std::max(width, collider->GetSize().x);
        }
    }
    if (auto* sprite = GetSceneObject().GetComponent<engine::UISprite>())
        sprite->SetDimensions(std::trunc(width), std::trunc(height));
    content.SetLocalPosition({-width / 2, height / 2 - 30, -0.5f});
    list->OnReposition();
}

} // namespace orvanta
