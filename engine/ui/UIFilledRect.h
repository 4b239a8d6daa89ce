#pragma once

#include "engine/ui/UIWidget.h"

namespace engine {

// The widget's rectangle filled with its colour and alpha, no picture: a popup's veil costs a
// filled rectangle instead of a stretched texture sampled at every pixel.
class UIFilledRect : public UIWidget {
protected:
    void OnFill(UIGeometry& geometry, const UIFillContext& context) override;
};

} // namespace engine
