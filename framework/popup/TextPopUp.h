#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAlignment.h"
#include "framework/popup/TextPopUpBase.h"

namespace engine {
class UILabel;
class UIPanel;
class UIWidget;
} // namespace engine

namespace orvanta {

enum class TextPopupType { FullScreenPopup = 0, CenteredPopup = 1 };

// The toolkit's text popup: a veil, a dialog card stretched to a share of the screen, labels
// sized from the screen height, and the buttons laid out by their count.
class TextPopUp : public TextPopUpBase {
public:
    engine::Ref<engine::UIWidget> Background; // the veil
    engine::Ref<engine::UIWidget> PopUpWidget;
    engine::Ref<engine::UILabel> CancelButtonLable;
    engine::Ref<engine::UILabel> LaterButtonLabel;
    engine::Ref<engine::UILabel> OkButtonLable;
    engine::Ref<engine::UILabel> Title;
    engine::Ref<engine::UILabel> Message;
    engine::Ref<engine::UIPanel> HeaderPanel;
    engine::Vector2 PopupRelativeSize{0.75f, 0.65f};

    // Font size factors: a label's size is the whole part of unit x factor, the unit being
    // 0.055 (landscape) or 0.04 (portrait) of the screen height over 20.
    int TitleFontSize = 20;
    int GetMessageFontSize() const { return _messageFontSize; }
    void SetMessageFontSize(int factor);
    int GetCancelFontSize() const { return _cancelFontSize; }
    void SetCancelFontSize(int factor);
    int GetLaterFontSize() const { return _laterFontSize; }
    void SetLaterFontSize(int factor);
    int GetOkFontSize() const { return _okFontSize; }
    void SetOkFontSize(int factor);

    // Throws std::out_of_range for a value outside the enumeration.
    TextPopupType GetSizeType() const { return _sizeType; }
    void SetSizeType(TextPopupType type);
    engine::TextAlignment GetMessageAlignment() const { return _messageAlignment; }
    void SetMessageAlignment(engine::TextAlignment alignment);
    engine::TextAlignment GetTitleAlignment() const { return _titleAlignment; }
    void SetTitleAlignment(engine::TextAlignment alignment);
    bool GetMessageColorBlack() const { return _messageColorBlack; }
    void SetMessageColorBlack(bool black);
    void SetCrossCancelVisible(bool visible);
    void SetDepth(int depth) override;
    // The buttons stop taking touches while the dialog slides out.
    void DisableTouches() override;

    void OnTick(float value) override;
    // 1 to 3 buttons; other counts are clamped into that range (and logged).
    void SetButtonsCount(int count, bool okButtonLeft) override;
    void SetTitle(const std::string& text) override;
    void SetMessage(const std::string& text) override;
    void SetOkButtonLable(const std::string& text) override;
    void SetCancelButtonLable(const std::string& text) override;
    void SetLaterButtonLabel(const std::string& text);

    // Recomputes every label's font size from the screen.
    void ApplyFontSizes();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyRelativeSize();
    static void Align(engine::UILabel* label, engine::TextAlignment alignment);

    int _messageFontSize = 19;
    int _cancelFontSize = 18;
    int _laterFontSize = 20;
    int _okFontSize = 20;
    TextPopupType _sizeType = TextPopupType::CenteredPopup;
    engine::TextAlignment _messageAlignment = engine::TextAlignment::Center;
    engine::TextAlignment _titleAlignment = engine::TextAlignment::Center;
    bool _messageColorBlack = true;
};

} // namespace orvanta
