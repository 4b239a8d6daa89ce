#pragma once

#include "engine/core/Ref.h"
#include "framework/popup/InputPopUpBase.h"

namespace engine {
class UIInput;
class UILabel;
class UIWidget;
} // namespace engine

namespace orvanta {

// The toolkit's input popup: a veil, a message and the toolkit's text field.
class InputPopUp : public InputPopUpBase {
public:
    engine::Ref<engine::UIWidget> Background; // the veil
    engine::Ref<engine::UIInput> Input;
    engine::Ref<engine::UILabel> Message;

    std::string GetInputText() const override;
    void SetPlaceholder(const std::string& text) override;
    void OnTick(float value) override;
    void SetMessage(const std::string& text) override;
    // 1: OK alone (centred); 2 or more: OK and cancel.
    void SetButtonsCount(int count, bool okButtonLeft) override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace orvanta
