#pragma once

#include "engine/render/DrawVertex.h"

#include <cstdint>
#include <span>

namespace engine {

// 32-bit pixels with alpha in the top byte (SDL's ARGB8888; a target may be XRGB8888, whose
// top byte nobody reads). Pitch is in pixels.
struct PixelPlane {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Triangles filled straight into a software renderer's pixels. SDL's own software
// path fills a triangle that is not half of an upright rectangle pixel by pixel with two
// 64-bit divisions and a generic blend each, about five times slower than this; swaying
// characters are made of such triangles. Sampling is nearest, as SDL's; pixel centres on an
// edge shared by two triangles belong to exactly one of them, so a quad's diagonal is never
// blended twice. Only triangles whose corners share one colour (tint and alpha) are drawn here.
namespace SoftwareTriangles {

// True when every triangle's three corners have the same colour, and its corners and texture
// coordinates lie within what the fill's fixed-point numbers hold (any screen, 0..1 and more).
bool CanFill(std::span<const DrawVertex> vertices, std::span<const int> indices);

// True when some triangle is not half of an upright rectangle. SDL copies upright rectangles
// as blits, which are faster than any triangle fill, so only batches with a turned or
// sheared quad are worth drawing here.
bool HasTurnedTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices);

// Draws the indexed triangles from the texture (coordinates 0..1 over its width and height)
// onto the target within clip, blended by alpha ("over") or copied. Corner colours multiply
// the texture's pixels; see CanFill for the corners this assumes.
void Draw(const PixelPlane& target, PixelRect clip, const PixelPlane& texture, bool blend,
          std::span<const DrawVertex> vertices, std::span<const int> indices);

// Untextured triangles in their corners' colour, blended by its alpha. SDL blends a filled
// rectangle (a popup's veil over the whole screen) about 1.8 times slower.
void Fill(const PixelPlane& target, PixelRect clip, std::span<const DrawVertex> vertices,
          std::span<const int> indices);

} // namespace SoftwareTriangles

} // namespace engine
