#pragma once

#include "engine/core/Ref.h"
#include "framework/layout/ScaleMode.h"
#include "framework/layout/UICornerLayoutBase.h"

namespace engine {
class UIPanel;
class UIWidget;
} // namespace engine

namespace orvanta {

// The toolkit flavour. The widget must sit under an unscaled parent whose centre is the
// centre of the measured area (the screen, ParentWidget or ParentPanel).
class UICornerLayout : public UICornerLayoutBase {
public:
    engine::Ref<engine::UIPanel> ParentPanel;
    engine::Ref<engine::UIWidget> ParentWidget;
    engine::Ref<engine::UIWidget> BaseWidget;      // for BasedOnOtherWidgetKeepingRatio
    engine::Vector2 StandardScreenSizes{648, 388}; // the design screen
    engine::Vector2 DefaultSize{46, 46};           // widget size on the design screen
    orvanta::ScaleMode ScaleMode = orvanta::ScaleMode::MinOfWidthAndHeight;

    void Redraw() override;
    float GetScaleCoeff() const { return _scaleCoeff; }

protected:
    void Awake() override;

private:
    float _scaleCoeff = 0;
    engine::Ref<engine::UIWidget> _widget;
};

} // namespace orvanta
