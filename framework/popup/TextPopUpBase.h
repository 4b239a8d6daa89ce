#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/popup/PopUpBase.h"

#include <string>

namespace orvanta {

// A dialog with a title, a message and one to three labelled buttons (and a cross). The
// sliding part is PopUpLayout. The setters are empty here; TextPopUp fills them in.
class TextPopUpBase : public PopUpBase {
public:
    engine::Ref<engine::SceneObject> CancelButton;
    engine::Ref<engine::SceneObject> LaterButton;
    engine::Ref<engine::SceneObject> OkButton;
    engine::Ref<engine::SceneObject> CrossCancel;
    engine::Ref<engine::SceneObject> PopUpLayout;

    engine::Transform* GetObjectForOpenCloseAnimation() override {
        return PopUpLayout ? &PopUpLayout->GetTransform() : nullptr;
    }

    virtual int GetDepth() const { return _depth; }
    virtual void SetDepth(int depth) { _depth = depth; }
    // Follows the open and close progress (the veil).
    virtual void OnTick(float value) = 0;
    virtual void SetButtonsCount(int /*count*/, bool /*okButtonLeft*/) {}
    virtual void SetTitle(const std::string& /*text*/) {}
    virtual void SetMessage(const std::string& /*text*/) {}
    virtual void SetOkButtonLable(const std::string& /*text*/) {}
    virtual void SetCancelButtonLable(const std::string& /*text*/) {}

protected:
    void Awake() override {
        _tick = EnableDisableAnimationTick.Subscribe([this](float value) { OnTick(value); });
        PopUpBase::Awake();
    }

private:
    int _depth = 0;
    engine::Subscription _tick;
};

} // namespace orvanta
