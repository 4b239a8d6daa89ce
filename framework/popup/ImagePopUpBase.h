#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/popup/PopUpBase.h"

#include <memory>

namespace engine {
class Texture;
}

namespace orvanta {

// A picture scaled to the screen with one to three buttons under it (and a close cross).
class ImagePopUpBase : public PopUpBase {
public:
    float ButtonsHeightInPercents = 20; // of the picture's height
    engine::Ref<engine::SceneObject> CancelButton;
    engine::Ref<engine::SceneObject> LaterButton;
    engine::Ref<engine::SceneObject> YesButton;
    engine::Ref<engine::SceneObject> CloseButton;
    bool ShowCloseButton = false;
    float MarginPercent = 5; // of the screen's width, kept free around the picture

    virtual void OnTick(float value) = 0;
    void Init(std::shared_ptr<engine::Texture> texture) { Init(std::move(texture), 3); }
    virtual void Init(std::shared_ptr<engine::Texture> /*texture*/, int /*buttonCount*/) {}

protected:
    // Subscribes the veil to the progress; PopUpBase::Awake then starts the opening.
    void SubscribeTick() {
        _tick = EnableDisableAnimationTick.Subscribe([this](float value) { OnTick(value); });
    }

private:
    engine::Subscription _tick;
};

} // namespace orvanta
