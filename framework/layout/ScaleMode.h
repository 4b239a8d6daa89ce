#pragma once

namespace orvanta {

// Which screen side a corner widget's scale follows.
enum class ScaleMode {
    ScreenWidth = 0,
    ScreenHeight = 1,
    MinOfWidthAndHeight = 2,
    MaxOfWidthAndHeight = 3,
    BasedOnOtherWidgetKeepingRatio = 4,
};

} // namespace orvanta
