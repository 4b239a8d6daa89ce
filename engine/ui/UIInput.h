#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UIEventHandler.h"

#include <string>

namespace engine {

class UILabel;

// A one-line text field. Its label shows the value, or the placeholder (dimmed) while the
// value is empty. A click selects it; while selected, typed text comes in through Insert,
// Backspace removes the last character and Return ends the editing (Submitted).
class UIInput : public Component, public UIEventHandler {
public:
    const std::string& GetValue() const { return _value; }
    void SetValue(std::string value);
    const std::string& GetPlaceholder() const { return _placeholder; }
    void SetPlaceholder(std::string text);
    void SetLabel(UILabel* label);
    UILabel* GetLabel() const { return _label.Get(); }
    // On a device with an on-screen keyboard, hide the field's own line while typing.
    bool GetHideInput() const { return _hideInput; }
    void SetHideInput(bool hide) { _hideInput = hide; }
    // Longest value in characters; 0 for no limit.
    void SetCharacterLimit(int limit) { _limit = limit > 0 ? limit : 0; }

    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);
    // Typed text (UTF-8), taken only while selected.
    void Insert(std::string_view text);

    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;

    void OnClick() override { SetSelected(true); }

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();

    std::string _value;
    std::string _placeholder;
    Ref<UILabel> _label;
    Color _labelColor{};
    bool _haveLabelColor = false;
    bool _selected = false;
    bool _hideInput = false;
    int _limit = 0;
};

} // namespace engine
