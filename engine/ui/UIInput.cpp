/*
 * Edits a UTF-8 string and mirrors it in a label. Insert and Backspace build a new string and pass
 * it to SetValue, which redraws through Refresh before raising Changed, so listeners find the
 * label up to date.
 */
#include "engine/ui/UIInput.h"

#include "engine/core/Scene.h"
#include "engine/ui/UILabel.h"

namespace engine {

namespace {
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped: "é" is C3 A9 and counts as
    // one.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

void UIInput::SetLabel(UILabel* label) {
    _label = label;
    // Makes Refresh take the base colour from the new label.
    _haveLabelColor = false;
    Refresh();
}

void UIInput::SetValue(std::string value) {
    if (value == _value) return;
    _value = std::move(value);
    Refresh();
    Changed.Invoke(_value);
}

void UIInput::SetPlaceholder(std::string text) {
    _placeholder = std::move(text);
    Refresh();
}

void UIInput::SetSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    Refresh();
}

void UIInput::Insert(std::string_view text) {
    if (!_selected || text.empty()) return;
    std::string next = _value;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 character at a time, so a limit never splits one.
        std::size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80)
            ++len;
        if (_limit > 0 && CodePoints(next) >= static_cast<std::size_t>(_limit)) break;
        if (text[i] != '\n' && text[i] != '\r') next.append(text.substr(i, len));
        i += len;
    }
    SetValue(std::move(next));
}

void UIInput::Start() {
    Refresh();
}

void UIInput::Update() {
    if (!_selected) return;
    const Input& input = GetScene().GetInput();
    if (input.GetKeyDown(KeyCode::Backspace) && !_value.empty()) {
        std::string next = _value;
        std::size_t cut = next.size() - 1;
        // Steps back over continuation bytes to the lead byte, so a whole character is removed.
        while (cut > 0 && (static_cast<unsigned char>(next[cut]) & 0xC0) == 0x80)
            --cut;
        next.erase(cut);
        SetValue(std::move(next));
    }
    if (input.GetKeyDown(KeyCode::Return)) {
        // Deselected first, so Submitted listeners see the editing finished and the label without
        // its cursor.
        SetSelected(false);
        Submitted.Invoke(_value);
    }
}

void UIInput::Refresh() {
    UILabel* label = _label.Get();
    if (!label) return;
    if (!_haveLabelColor) {
        _labelColor = label->GetColor();
        _haveLabelColor = true;
    }
    const bool empty = _value.empty();
    std::string text = empty && !_selected ? _placeholder : _value;
    if (_selected) text += "|";
    label->SetText(std::move(text));
    // Dimming starts from the remembered colour, so repeated calls do not compound: alpha 0.8
    // gives 0.4 each time.
    Color c = _labelColor;
    if (empty && !_selected) c.a *= 0.5f;
    label->SetColor(c);
}

} // namespace engine
