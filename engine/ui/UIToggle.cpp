/*
 * Keeps a group exclusive by switching the other toggles off before storing the new value, then
 * mirrors that value into a widget's alpha.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIWidget.h"

#include <vector>

namespace engine {

void UIToggle::SetActiveWidget(UIWidget* widget) {
    _active = widget;
    Show();
}

void UIToggle::Show() const {
    if (UIWidget* w = _active.Get()) w->SetAlpha(_value ? 1.0f : 0.0f);
}

void UIToggle::SetValue(bool value) {
    if (value == _value) return;
    if (value && _group != 0) {
        std::vector<UIToggle*> toggles;
        GetScene().FindObjectsOfType<UIToggle>(toggles, true);
        // Held as Refs because the Changed handlers run by each SetValue(false) may destroy
        // toggles still waiting in the list.
        std::vector<Ref<UIToggle>> others;
        for (UIToggle* t : toggles)
            if (t != this && t->_group == _group && t->_value) others.emplace_back(t);
        for (const Ref<UIToggle>& t : others)
            if (t) t->SetValue(false);
    }
    _value = value;
    Show();
    Changed.Invoke(value);
}

void UIToggle::OnClick() {
    if (_group != 0 && _value) return;
    SetValue(!_value);
}

} // namespace engine
