#pragma once

#include "engine/core/Ref.h"
#include "framework/popup/ImagePopUpBase.h"

#include <array>

namespace engine {
class UIPanel;
class UITexture;
class UIWidget;
} // namespace engine

namespace orvanta {

// The toolkit's image popup: a veil, the picture (which slides) and its buttons.
class ImagePopUp : public ImagePopUpBase {
public:
    engine::Ref<engine::UIWidget> Background; // the veil
    engine::Ref<engine::UITexture> Message;   // the picture

    engine::Transform* GetObjectForOpenCloseAnimation() override;
    void OnTick(float value) override;
    using ImagePopUpBase::Init;
    void Init(std::shared_ptr<engine::Texture> texture, int buttonCount) override;
    // Yes, cancel, later in this order share the picture's width along its bottom; a single
    // button is half the picture's width, centred.
    virtual void SetButtonsCount(int count);
    // The picture at its own size, scaled down uniformly to fit the screen less the margins.
    virtual void SetTexture(std::shared_ptr<engine::Texture> texture);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::UIPanel> _panel;
    std::array<engine::Ref<engine::SceneObject>, 3> _buttonsOrderedByPriority;
};

} // namespace orvanta
