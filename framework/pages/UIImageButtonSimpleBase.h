#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

#include <string>

namespace orvanta {

// A button look that swaps its sprite while pressed. It never stays pressed: a resume from
// pause or a disable releases it.
class UIImageButtonSimpleBase : public engine::Component, public engine::UIEventHandler {
public:
    bool SetSourceSize = false;
    std::string PressedSpriteName;
    std::string NormalSpriteName;

    void OnPress(bool /*pressed*/) override {}

protected:
    void OnApplicationPause(bool paused) override {
        if (!paused) OnPress(false);
    }
    void OnDisable() override { OnPress(false); }
};

} // namespace orvanta
