/*
 * Connects the popup's shared steps to a text field, a message label and anchored buttons. Update
 * keeps the field's font size equal to the message's and, with BlockOkButtonIfEmpty, enables the
 * OK button's collider only while the field holds text. Parts that are not set are skipped, and
 * GetInputText then returns an empty string.
 */
#include "framework/popup/InputPopUp.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace orvanta {

std::string InputPopUp::GetInputText() const {
    return Input ? Input->GetValue() : std::string{};
}

void InputPopUp::SetPlaceholder(const std::string& text) {
    if (Input) Input->SetPlaceholder(text);
}

// The input popup's veil follows the progress itself, not a share of it.
void InputPopUp::OnTick(float value) {
    if (Background) Background->SetAlpha(value);
}

void InputPopUp::SetMessage(const std::string& text) {
    if (Message) Message->SetText(text);
}

void InputPopUp::SetButtonsCount(int count, bool okButtonLeft) {
    if (LaterButton) LaterButton->SetActive(false);
    if (CancelButton) CancelButton->SetActive(count > 1);
    const float side = okButtonLeft ? 1.0f : -1.0f;
    // Only the x offset changes; the anchor's y offset is read back and kept, so the row stays at
    // its height.
    auto moveX = [](const engine::Ref<engine::SceneObject>& button, float x) {
        if (!button) return;
        if (auto* anchor = button->GetComponent<engine::UIAnchor>())
            anchor->SetRelativeOffset({x, anchor->GetRelativeOffset().y});
    };
    moveX(OkButton, count > 1 ? 0.24f * side : 0);
    moveX(CancelButton, -0.24f * side);
}

void InputPopUp::Awake() {
    // The on-screen keyboard shows no input line of its own: the field is in the dialog.
    if (Input) Input->SetHideInput(true);
    InputPopUpBase::Awake();
}

void InputPopUp::Update() {
    if (Input && Message)
        if (engine::UILabel* label = Input->GetLabel()) label->SetFontSize(Message->GetFontSize());
    // The collider is set on every update, so OK follows the text as it is typed or deleted.
    if (BlockOkButtonIfEmpty && OkButton)
        if (auto* collider = OkButton->GetComponent<engine::BoxCollider>())
            collider->SetEnabled(!GetInputText().empty());
}

} // namespace orvanta
