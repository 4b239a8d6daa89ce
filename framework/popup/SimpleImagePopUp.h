#pragma once

#include "engine/core/Ref.h"
#include "framework/popup/SimpleImagePopUpBase.h"

namespace engine {
class UIWidget;
}

namespace orvanta {

// The toolkit's simple image popup: a veil, a coloured backdrop, a foreground and the card
// (PopUpWidget), which slides.
class SimpleImagePopUp : public SimpleImagePopUpBase {
public:
    engine::Ref<engine::UIWidget> Background; // the veil, its colour kept
    engine::Ref<engine::UIWidget> ColoredBackground;
    engine::Ref<engine::UIWidget> Foreground;
    engine::Ref<engine::UIWidget> PopUpWidget;

    engine::Transform* GetObjectForOpenCloseAnimation() override;
    void OnTick(float value) override;
};

} // namespace orvanta
