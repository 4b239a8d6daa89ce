#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace orvanta {

// The bar between two stars; its coloured part grows with the progress.
class ProgressSegmentBase : public engine::Component {
public:
    float CountMarketStarsBefore = 0; // the segment's index: the stars to its left, less one

    virtual void SetEmpty() = 0;
    // `progress` counts steps (0 to the bar's step count); `callback` runs once the coloured
    // part has reached its new width, and not at all when the width does not change.
    virtual void FillProgress(float progress, std::function<void()> callback, bool animate) = 0;
    virtual void SetWidth(int width) = 0;
};

} // namespace orvanta
