/*
 * Runs a text dialog: lays out its buttons, labels and card, and drives the veil behind it.
 * TextPopUpBase::Awake connects the open and close progress to OnTick, after which Awake here
 * sizes the fonts and the card and hides the cross. Setters write straight to the widgets and,
 * where there is a getter, also keep the value. Update then reapplies the card size and refits the
 * touch areas every frame. A popup serves once, because disabling it destroys its scene object.
 */
#include "framework/popup/TextPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIStretch.h"
#include "engine/ui/UIWidget.h"
#include "framework/pages/DispatcherTimer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orvanta {

namespace {
using engine::TextAlignment;

// The helpers here skip an empty reference, so a dialog without one of the buttons or labels can
// use the same layout code.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The button's plate size (relative to the dialog) and its place on the dialog.
void Place(const engine::Ref<engine::SceneObject>& button, engine::Vector2 size,
           engine::Vector2 offset) {
    if (!button) return;
    if (auto* stretch = button->GetComponent<engine::UIStretch>()) stretch->SetRelativeSize(size);
    if (auto* anchor = button->GetComponent<engine::UIAnchor>()) anchor->SetRelativeOffset(offset);
}

// Changes only the horizontal offset. The vertical one is read back first because the anchor takes
// both together.
void MoveX(const engine::Ref<engine::SceneObject>& button, float x) {
    if (!button) return;
    if (auto* anchor = button->GetComponent<engine::UIAnchor>()) {
        const engine::Vector2 o = anchor->GetRelativeOffset();
        anchor->SetRelativeOffset({x, o.y});
    }
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
} // namespace

// Each of the four size setters recomputes all the labels, not just its own. TitleFontSize is a
// plain field, so a new value shows only at the next ApplyFontSizes.
void TextPopUp::SetMessageFontSize(int factor) {
    _messageFontSize = factor;
    ApplyFontSizes();
}
void TextPopUp::SetCancelFontSize(int factor) {
    _cancelFontSize = factor;
    ApplyFontSizes();
}
void TextPopUp::SetLaterFontSize(int factor) {
    _laterFontSize = factor;
    ApplyFontSizes();
}
void TextPopUp::SetOkFontSize(int factor) {
    _okFontSize = factor;
    ApplyFontSizes();
}

void TextPopUp::ApplyFontSizes() {
    const engine::Screen& screen = GetScene().GetScreen();
    // A square screen counts as portrait. On 1920 x 1080 the unit is 0.055 x 1080 / 20 = 2.97, so
    // the message factor 19 gives 56.43, cut to 56. On 1080 x 1920 it is 0.04 x 1920 / 20 = 3.84,
    // and the same factor gives 72.
    const double k = screen.Width() > screen.Height() ? 0.055 : 0.04;
    const double unit = k * screen.Height() / 20.0;
    auto apply = [unit](const engine::Ref<engine::UILabel>& label, int factor) {
        if (label) label->SetFontSize(static_cast<int>(std::floor(unit * factor)));
    };
    apply(Title, TitleFontSize);
    apply(Message, _messageFontSize);
    apply(CancelButtonLable, _cancelFontSize);
    apply(LaterButtonLabel, _laterFontSize);
    apply(OkButtonLable, _okFontSize);
}

// Picks the card's share of the screen together with a matching message alignment. It overwrites
// an earlier SetMessageAlignment, so a caller that wants another alignment must set it afterwards.
// An unknown type throws before anything has been changed.
void TextPopUp::SetSizeType(TextPopupType type) {
    switch (type) {
    case TextPopupType::FullScreenPopup:
        PopupRelativeSize = {0.94f, 0.94f};
        SetMessageAlignment(TextAlignment::Left);
        break;
    case TextPopupType::CenteredPopup:
        PopupRelativeSize = {0.75f, 0.65f};
        SetMessageAlignment(TextAlignment::Center);
        break;
    default:
        throw std::out_of_range("TextPopUp::SizeType: " + std::to_string(static_cast<int>(type)));
    }
    _sizeType = type;
    ApplyRelativeSize();
}

// Alignment, pivot and anchor side change together: left-aligned text has to grow from its left
// edge and hang from the left side of its container, or its start would move with its length. The
// 0.1 inset is positive from the left and negative from the right, so both point inwards.
void TextPopUp::Align(engine::UILabel* label, TextAlignment alignment) {
    float offset = 0;
    engine::UIPivot pivot = engine::UIPivot::Center;
    engine::UIAnchor::Side side = engine::UIAnchor::Side::Center;
    switch (alignment) {
    case TextAlignment::Left:
        pivot = engine::UIPivot::Left;
        side = engine::UIAnchor::Side::Left;
        offset = 0.1f;
        break;
    case TextAlignment::Center:
        break;
    case TextAlignment::Right:
        pivot = engine::UIPivot::Right;
        side = engine::UIAnchor::Side::Right;
        offset = -0.1f;
        break;
    default:
        throw std::out_of_range("TextPopUp alignment: " +
                                std::to_string(static_cast<int>(alignment)));
    }
    // Checked after the switch, so a bad alignment throws even when there is no label, and the
    // calling setter never stores it.
    if (!label) return;
    label->SetAlignment(alignment);
    label->SetPivot(pivot);
    if (auto* anchor = label->GetSceneObject().GetComponent<engine::UIAnchor>()) {
        anchor->SetSide(side);
        // Only the horizontal inset belongs to the alignment; the label keeps its height on the
        // card.
        anchor->SetRelativeOffset({offset, anchor->GetRelativeOffset().y});
    }
}

void TextPopUp::SetMessageAlignment(TextAlignment alignment) {
    Align(Message.Get(), alignment);
    _messageAlignment = alignment;
}

void TextPopUp::SetTitleAlignment(TextAlignment alignment) {
    Align(Title.Get(), alignment);
    _titleAlignment = alignment;
}

void TextPopUp::SetMessageColorBlack(bool black) {
    _messageColorBlack = black;
    if (Message) Message->SetColor(black ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
}

void TextPopUp::SetCrossCancelVisible(bool visible) {
    SetActive(CrossCancel, visible);
}

void TextPopUp::SetDepth(int depth) {
    TextPopUpBase::SetDepth(depth);
    if (auto* panel = GetSceneObject().GetComponent<engine::UIPanel>()) panel->SetDepth(depth);
    // The header is a panel of its own and stays one step above the dialog's panel, so the two
    // depths must be moved together.
    if (HeaderPanel) HeaderPanel->SetDepth(depth + 1);
}

// Scales the veil with the slide: progress 0 makes it fully transparent, and 1 gives it
// MaxAlphaForGrayBackground.
void TextPopUp::OnTick(float value) {
    if (Background) Background->SetAlpha(MaxAlphaForGrayBackground * value);
}

void TextPopUp::SetButtonsCount(int count, bool okButtonLeft) {
    if (count < 1 || count > 3) {
        GetScene().GetLog().Error("a text popup has 1 to 3 buttons, not " + std::to_string(count),
                                  GetName());
        count = std::clamp(count, 1, 3);
    }
    // Mirrors OK and cancel about the middle. With three buttons they sit at 0.32 and -0.32 or the
    // other way round, while later stays at 0.
    const float side = okButtonLeft ? 1.0f : -1.0f;
    switch (count) {
    case 3:
        SetActive(LaterButton, true);
        SetActive(CancelButton, true);
        Place(OkButton, {0.24f, 0.18f}, {0.32f * side, -0.3f});
        Place(CancelButton, {0.225f, 0.17f}, {-0.32f * side, -0.3f});
        Place(LaterButton, {0.225f, 0.17f}, {0, -0.3f});
        break;
    case 2:
        SetActive(LaterButton, false);
        SetActive(CancelButton, true);
        Place(OkButton, {0.34f, 0.17f}, {0.24f * side, -0.3f});
        Place(CancelButton, {0.34f, 0.17f}, {-0.24f * side, -0.3f});
        break;
    default:
        SetActive(LaterButton, false);
        SetActive(CancelButton, false);
        // A lone OK button is only centred; it keeps the plate size and height it already had.
        MoveX(OkButton, 0);
        break;
    }
}

void TextPopUp::SetTitle(const std::string& text) {
    SetText(Title, text);
}
void TextPopUp::SetMessage(const std::string& text) {
    SetText(Message, text);
}
void TextPopUp::SetOkButtonLable(const std::string& text) {
    SetText(OkButtonLable, text);
}
void TextPopUp::SetCancelButtonLable(const std::string& text) {
    SetText(CancelButtonLable, text);
}
void TextPopUp::SetLaterButtonLabel(const std::string& text) {
    SetText(LaterButtonLabel, text);
}

// Does nothing without a UIStretch on the card, which then keeps its own size.
void TextPopUp::ApplyRelativeSize() {
    if (!PopUpWidget) return;
    if (auto* stretch = PopUpWidget->GetSceneObject().GetComponent<engine::UIStretch>())
        stretch->SetRelativeSize(PopupRelativeSize);
}

// The base call comes first because it subscribes OnTick to the animation progress.
void TextPopUp::Awake() {
    TextPopUpBase::Awake();
    ApplyFontSizes();
    ApplyRelativeSize();
    SetCrossCancelVisible(false);
    if (AnimateOpenClose()) return;
    // Without the slide the dialog appears a moment later instead of flashing in unlaid.
    auto* panel = GetSceneObject().GetComponent<engine::UIPanel>();
    // Both panels are hidden, since the header's alpha is set separately from the dialog's. They
    // stay hidden for 50 ms, which leaves time for the stretches and anchors to settle.
    if (panel) panel->SetAlpha(0);
    if (HeaderPanel) HeaderPanel->SetAlpha(0);
    auto& timer = GetSceneObject().AddComponent<DispatcherTimer>();
    timer.IntervalMilliseconds = 50;
    engine::Ref<TextPopUp> self(*this);
    engine::Ref<DispatcherTimer> timerRef(timer);
    timer.Tick.Add([self, timerRef](DispatcherTimer*, const engine::EventArgs&) {
        // The popup may be gone by the time the timer fires, so the handler goes through
        // references and checks them.
        if (!self) return;
        if (auto* p = self->GetSceneObject().GetComponent<engine::UIPanel>()) p->SetAlpha(1);
        if (self->HeaderPanel) self->HeaderPanel->SetAlpha(1);
        if (DispatcherTimer* t = timerRef.Get()) {
            // One tick is enough: the timer is stopped and its component removed, so it cannot
            // reset the alpha later.
            t->Stop();
            self->GetScene().Destroy(*t);
        }
    });
    timer.Begin();
}

// Switches off the colliders of all four buttons, the cross included. Nothing in this class
// switches them on again.
void TextPopUp::DisableTouches() {
    for (const auto* button : {&OkButton, &CancelButton, &LaterButton, &CrossCancel})
        if (*button)
            if (auto* collider = (*button)->GetComponent<engine::BoxCollider>())
                collider->SetEnabled(false);
}

void TextPopUp::Update() {
    // Repeated every frame, so a change to PopupRelativeSize takes effect without a further call.
    ApplyRelativeSize();
    // The plates are stretched to the dialog, so their touch areas follow them.
    for (const auto* button : {&OkButton, &CancelButton, &LaterButton})
        if (*button && (*button)->GetComponent<engine::UIStretch>())
            if (auto* collider = (*button)->GetComponent<engine::BoxCollider>())
                collider->ResizeToWidget();
    // The cross gets a touch area larger than its picture, to be easier to hit: a 50 x 50 widget
    // takes touches over 80 x 75. It is skipped while hidden, which is how Awake leaves it.
    if (CrossCancel && CrossCancel->IsActiveInHierarchy()) {
        auto* collider = CrossCancel->GetComponent<engine::BoxCollider>();
        auto* widget = CrossCancel->GetComponent<engine::UIWidget>();
        if (collider && widget)
            collider->SetSize({widget->GetWidth() * 1.6f, widget->GetHeight() * 1.5f, 0});
    }
}

// Hiding the popup ends its life, so code that holds on to it must expect the reference to become
// empty.
void TextPopUp::OnDisable() {
    TextPopUpBase::OnDisable();
    GetScene().Destroy(GetSceneObject());
}

} // namespace orvanta
