/*
 * Compares two sizes axis by axis and picks the smaller or larger quotient; the child's sides must
 * not be zero.
 */
#include "framework/layout/Stretch.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace orvanta {

engine::Vector2 Stretch::ScreenSize(const engine::Screen& screen) {
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Stretch::FindScaleCoefficientUniform(engine::Vector2 parentSize, engine::Vector2 childSize) {
    // A 2560 x 1536 child in 1280 x 720 gives min(0.46875, 0.5) = 0.46875.
    return std::min(parentSize.y / childSize.y, parentSize.x / childSize.x);
}

float Stretch::FindScaleCoefficientUniformToFill(engine::Vector2 parentSize,
                                                 engine::Vector2 childSize) {
    // The same sizes give 0.5 here: the width matches and the height, 768, overflows by 48.
    return std::max(parentSize.y / childSize.y, parentSize.x / childSize.x);
}

float Stretch::FindLayoutScaleCoefficient(const engine::Screen& screen, engine::Vector2 layout) {
    return FindScaleCoefficientUniform(ScreenSize(screen), layout);
}

} // namespace orvanta
