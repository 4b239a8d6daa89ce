#pragma once

#include "engine/core/Event.h"
#include "framework/progress-tools/ProgressBarBase.h"

namespace orvanta {

// The toolkit's bar: stars and segments as toolkit sprites under the bar's own transform,
// which sits at the chosen screen edge, and again after the screen is resized.
class ProgressBar : public ProgressBarBase {
public:
    int ItemDepth = 36;

    void LayoutItems() override;
    void LayoutProgressBar() override;
    void InitProgressSegment(ProgressSegmentBase& segment) override;
    void InitProgressItem(ProgressItemBase& item) override;
    void DrawProgressItems() override;

protected:
    void OnEnable() override;
    void OnDisable() override { _screenResized.Release(); }
    // Laid out after the frame's resize, once the scalers above have scaled for the new size.
    void LateUpdate() override;

private:
    // Half the row's width in screen pixels, from the first star's left edge to the last's right.
    float HalfScreenWidth() const;
    engine::Subscription _screenResized;
    bool _layoutDue = false;
};

} // namespace orvanta
