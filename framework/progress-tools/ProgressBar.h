#pragma once

#include "framework/progress-tools/ProgressBarBase.h"

namespace orvanta {

// The toolkit's bar: stars and segments as toolkit sprites under the bar's own transform,
// which sits at the chosen screen edge.
class ProgressBar : public ProgressBarBase {
public:
    int ItemDepth = 36;

    void LayoutItems() override;
    void LayoutProgressBar() override;
    void InitProgressSegment(ProgressSegmentBase& segment) override;
    void InitProgressItem(ProgressItemBase& item) override;
    void DrawProgressItems() override;
};

} // namespace orvanta
