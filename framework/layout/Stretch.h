#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Screen;
}

namespace orvanta {

// Fit and fill coefficients of one size inside another.
struct Stretch {
    // The screen in pixels. Read from the screen at each call, so a resized window counts.
    static engine::Vector2 ScreenSize(const engine::Screen& screen);
    // The largest scale at which child fits inside parent.
    static float FindScaleCoefficientUniform(engine::Vector2 parentSize, engine::Vector2 childSize);
    // The smallest scale at which child covers parent.
    static float FindScaleCoefficientUniformToFill(engine::Vector2 parentSize,
                                                   engine::Vector2 childSize);
    static float FindLayoutScaleCoefficient(const engine::Screen& screen, engine::Vector2 layout);
};

} // namespace orvanta
