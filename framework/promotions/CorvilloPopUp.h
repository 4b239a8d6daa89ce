#pragma once

#include "framework/popup/SimpleImagePopUp.h"

namespace orvanta {

// The companion-app banner: a simple image popup that stands above every other panel.
class CorvilloPopUp final : public SimpleImagePopUp {
protected:
    void Awake() override;
};

} // namespace orvanta
