#pragma once

#include <cstdint>

namespace engine {

// One vertex as the renderer submits it: position in SDL's pixels (top-left origin, y down),
// colour (tint and alpha) and texture coordinate.
struct DrawVertex {
    float x = 0;
    float y = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0;
    float v = 0;
};

} // namespace engine
