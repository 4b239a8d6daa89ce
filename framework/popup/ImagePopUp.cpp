/*
 * Fits a picture to the screen, lays out up to three buttons along its bottom edge and fades the
 * veil with the slide's progress. Awake finds the panel, without which nothing slides; Init then
 * sets the panel's depth, sizes the picture and places the buttons. The picture must be sized
 * before the buttons, whose width and height are shares of its dimensions.
 */
#include "framework/popup/ImagePopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "framework/layout/Stretch.h"

#include <algorithm>

namespace orvanta {

// When this is null, PopUpBase starts no opening slide and Close runs its action at once.
engine::Transform* ImagePopUp::GetObjectForOpenCloseAnimation() {
    return _panel && Message ? &Message->GetTransform() : nullptr;
}

void ImagePopUp::OnTick(float value) {
    // With the default maximum of 0.5, a progress of 0.5 gives an alpha of 0.25.
    if (Background) Background->SetAlpha(MaxAlphaForGrayBackground * value);
}

void ImagePopUp::Awake() {
    SubscribeTick();
    // This order decides which buttons a smaller count leaves out: a count of 2 shows yes and
    // cancel and keeps later hidden.
    _buttonsOrderedByPriority = {YesButton, CancelButton, LaterButton};
    _panel = engine::Ref<engine::UIPanel>(GetSceneObject().GetComponent<engine::UIPanel>());
    if (!_panel) {
        GetScene().GetLog().Error(
            "an image popup needs a UIPanel on its object; it opens without sliding", GetName());
        return;
    }
    ImagePopUpBase::Awake();
}

void ImagePopUp::Start() {
    for (const auto& button : _buttonsOrderedByPriority)
        if (button)
            if (auto* collider = button->GetComponent<engine::BoxCollider>())
                collider->ResizeToWidget();
    if (CloseButton) CloseButton->SetActive(ShowCloseButton);
}

void ImagePopUp::Init(std::shared_ptr<engine::Texture> texture, int buttonCount) {
    if (_panel) _panel->SetDepth(engine::UIPanel::NextFreeDepth(GetScene()));
    SetTexture(std::move(texture));
    SetButtonsCount(buttonCount);
}

void ImagePopUp::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (!Message) return;
    if (!texture) {
        GetScene().GetLog().Error("an image popup was given no picture", GetName());
        return;
    }
    // The size is read before the texture is moved into the widget, because the local pointer is
    // null afterwards.
    const engine::Vector2 own{texture->Width() / texture->Scale(),
                              texture->Height() / texture->Scale()};
    Message->SetMainTexture(std::move(texture));
    Message->SetColor({1, 1, 1, 1});
    Message->SetDimensions(own.x, own.y);
    const engine::Screen& screen = GetScene().GetScreen();
    // The margin comes from the width but is kept on all four sides: at 5 percent, a 1000 by 600
    // screen has a margin of 50 and room for 900 by 500.
    const float margin = static_cast<float>(screen.Width()) * MarginPercent / 100.0f;
    const engine::Vector2 room{static_cast<float>(screen.Width()) - 2 * margin,
                               static_cast<float>(screen.Height()) - 2 * margin};
    const float scale = Stretch::FindScaleCoefficientUniform(room, own);
    Message->SetDimensions(own.x * scale, own.y * scale);
}

void ImagePopUp::SetButtonsCount(int count) {
    // Every button is hidden first, so a lower count than before leaves none over, and a count
    // below 1 shows none.
    for (const auto& button : _buttonsOrderedByPriority)
        if (button) button->SetActive(false);
    if (!Message || count < 1) return;
    count = std::min(count, 3);
    float width = static_cast<float>(Message->GetWidth()) / static_cast<float>(count);
    if (count == 1) width /= 2;
    const float height =
        static_cast<float>(Message->GetHeight()) * ButtonsHeightInPercents / 100.0f;
    for (int i = 0; i < count; ++i) {
        const auto& button = _buttonsOrderedByPriority[static_cast<std::size_t>(i)];
        if (!button) continue;
        // Each button sits on the picture's bottom edge, in its share of the width.
        if (auto* widget = button->GetComponent<engine::UIWidget>()) {
            widget->SetPivot(engine::UIPivot::Bottom);
            widget->SetDimensions(width, height);
        }
        if (auto* anchor = button->GetComponent<engine::UIAnchor>()) {
            anchor->SetContainer(Message.Get());
            anchor->SetSide(engine::UIAnchor::Side::Bottom);
            // Each offset is the centre of an equal share, measured from the middle: two buttons
            // get -0.25 and 0.25, three get about -0.33, 0 and 0.33.
            const float x =
                count == 1 ? 0 : (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
            anchor->SetRelativeOffset({x, 0});
        }
        if (auto* collider = button->GetComponent<engine::BoxCollider>())
            collider->ResizeToWidget();
        button->SetActive(true);
    }
}

} // namespace orvanta
