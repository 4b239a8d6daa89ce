#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::SoftwareTriangles {
namespace {

// Corner positions are snapped to 1/16 pixel, so the edge tests are exact integer sums.
constexpr std::int64_t Sub = 16;
// Farther out than any screen; keeps the fixed-point products far inside 64 bits.
constexpr float MaxCoordinate = 1 << 20;
// Texture coordinates a drawing uses lie in 0..1; far outside, the fixed-point steps would not
// hold them.
constexpr float MaxTextureCoordinate = 4;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    if (n % d != 0 && ((n < 0) != (d < 0))) --q;
    return q;
}

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

bool SameColour(const DrawVertex& a, const DrawVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// a * b / 255, rounded.
std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

std::uint32_t Tint(std::uint32_t s, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                   std::uint32_t a) {
    return Mul255(s >> 24, a) << 24 | Mul255((s >> 16) & 0xff, r) << 16 |
           Mul255((s >> 8) & 0xff, g) << 8 | Mul255(s & 0xff, b);
}

// Source over destination: colour s*a + d*(1-a), alpha a + da*(1-a). The source's share comes
// worked out (its red and blue times a, and its green times a, each with the rounding term),
// so a run of one colour works it out once.
std::uint32_t Mix(std::uint32_t d, std::uint32_t a, std::uint32_t rbTerm, std::uint32_t gTerm) {
    const std::uint32_t ia = 255 - a;
    std::uint32_t rb = (d & 0xff00ff) * ia + rbTerm;
    rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    std::uint32_t g = ((d >> 8) & 0xff) * ia + gTerm;
    g = ((g + (g >> 8)) >> 8) & 0xff;
    const std::uint32_t alpha = a + Mul255(d >> 24, ia);
    return alpha << 24 | rb | g << 8;
}

std::uint32_t RedBlueTerm(std::uint32_t s, std::uint32_t a) {
    return (s & 0xff00ff) * a + 0x800080;
}

std::uint32_t GreenTerm(std::uint32_t s, std::uint32_t a) {
    return ((s >> 8) & 0xff) * a + 0x80;
}

std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    return Mix(d, a, RedBlueTerm(s, a), GreenTerm(s, a));
}

struct Corner {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// Pixel centres (x + 0.5, y + 0.5) of row y inside the directed edge a -> b lie on one side of
// the integer inequality A*x >= R; the bounds it gives narrow the row's span.
struct Edge {
    std::int64_t stepX = 0; // A: the edge function's change per pixel across
    std::int64_t rowBase = 0;
    std::int64_t stepY = 0;
    std::int64_t threshold = 0; // 0 for edges that own their centres, 1 for the others

    Edge(Corner a, Corner b, std::int64_t firstRow) {
        const std::int64_t dx = b.x - a.x;
        const std::int64_t dy = b.y - a.y;
        // E(P) = dx * (P.y - a.y) - dy * (P.x - a.x) is positive inside (corners turned so).
        stepX = -dy * Sub;
        stepY = dx * Sub;
        const std::int64_t px = Sub / 2;
        const std::int64_t py = firstRow * Sub + Sub / 2;
        rowBase = dx * (py - a.y) - dy * (px - a.x);
        // A centre exactly on an edge goes to the triangle on one side only: the rule must
        // flip with the edge's direction, as the neighbour sees the edge reversed. Top and left
        // edges own theirs, as on graphics cards.
        threshold = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
    }

    // Narrows [left, right] to the centres inside on the row rowsDown below the first.
    void Narrow(std::int64_t rowsDown, std::int64_t& left, std::int64_t& right) const {
        const std::int64_t base = rowBase + stepY * rowsDown;
        const std::int64_t need = threshold - base;
        if (stepX > 0)
            left = std::max(left, CeilDiv(need, stepX));
        else if (stepX < 0)
            right = std::min(right, FloorDiv(need, stepX));
        else if (base < threshold)
            right = left - 1;
    }
};

// Calls span(y, left, right) for each row of pixel centres inside the triangle and the clip
// (left and right inclusive). Corners are given in either turn.
template <typename Span>
void ForEachSpan(const DrawVertex* const v[3], int cx0, int cy0, int cx1, int cy1, Span&& span) {
    Corner c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = {std::llround(v[k]->x * Sub), std::llround(v[k]->y * Sub)};
    const std::int64_t area =
        (c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[1].y - c[0].y) * (c[2].x - c[0].x);
    if (area == 0) return;
    if (area < 0) std::swap(c[1], c[2]);
    const std::int64_t minY = std::min({c[0].y, c[1].y, c[2].y});
    const std::int64_t maxY = std::max({c[0].y, c[1].y, c[2].y});
    const std::int64_t minX = std::min({c[0].x, c[1].x, c[2].x});
    const std::int64_t maxX = std::max({c[0].x, c[1].x, c[2].x});
    const std::int64_t top = std::max<std::int64_t>(cy0, CeilDiv(minY - Sub / 2, Sub));
    const std::int64_t bottom = std::min<std::int64_t>(cy1 - 1, FloorDiv(maxY - Sub / 2, Sub));
    const std::int64_t leftmost = std::max<std::int64_t>(cx0, CeilDiv(minX - Sub / 2, Sub));
    const std::int64_t rightmost = std::min<std::int64_t>(cx1 - 1, FloorDiv(maxX - Sub / 2, Sub));
    if (top > bottom || leftmost > rightmost) return;
    const Edge edges[3] = {Edge(c[0], c[1], top), Edge(c[1], c[2], top), Edge(c[2], c[0], top)};
    for (std::int64_t y = top; y <= bottom; ++y) {
        std::int64_t left = leftmost;
        std::int64_t right = rightmost;
        for (const Edge& e : edges)
            e.Narrow(y - top, left, right);
        if (left <= right) span(y, left, right);
    }
}

template <bool Blend, bool Tinted>
void FillTextured(const PixelPlane& target, int cx0, int cy0, int cx1, int cy1,
                  const PixelPlane& texture, const DrawVertex* const v[3]) {
    // Texture coordinates in texels as an affine function of the pixel position.
    const double x0 = v[0]->x, y0 = v[0]->y;
    const double ex1 = v[1]->x - x0, ey1 = v[1]->y - y0;
    const double ex2 = v[2]->x - x0, ey2 = v[2]->y - y0;
    const double det = ex1 * ey2 - ex2 * ey1;
    if (det == 0) return;
    const double w = texture.width, h = texture.height;
    const double u0 = v[0]->u * w, du1 = v[1]->u * w - u0, du2 = v[2]->u * w - u0;
    const double t0 = v[0]->v * h, dt1 = v[1]->v * h - t0, dt2 = v[2]->v * h - t0;
    const double dudx = (du1 * ey2 - du2 * ey1) / det;
    const double dudy = (du2 * ex1 - du1 * ex2) / det;
    const double dtdx = (dt1 * ey2 - dt2 * ey1) / det;
    const double dtdy = (dt2 * ex1 - dt1 * ex2) / det;
    // Sampling stays within the texels the corners span (an atlas's neighbours lie beyond).
    const auto bounds = [](double a, double b, double c, int size, int& lo, int& hi) {
        lo = std::clamp(static_cast<int>(std::floor(std::min({a, b, c}))), 0, size - 1);
        hi = std::clamp(static_cast<int>(std::ceil(std::max({a, b, c}))) - 1, lo, size - 1);
    };
    int uLo = 0, uHi = 0, vLo = 0, vHi = 0;
    bounds(u0, v[1]->u * w, v[2]->u * w, texture.width, uLo, uHi);
    bounds(t0, v[1]->v * h, v[2]->v * h, texture.height, vLo, vHi);
    constexpr double One = 65536.0;
    const auto stepU = static_cast<std::int64_t>(std::llround(dudx * One));
    const auto stepV = static_cast<std::int64_t>(std::llround(dtdx * One));

    const DrawVertex& tint = *v[0];
    const std::uint32_t* const src = texture.pixels;
    const std::ptrdiff_t srcPitch = texture.pitch;
    ForEachSpan(v, cx0, cy0, cx1, cy1, [&](std::int64_t y, std::int64_t left, std::int64_t right) {
        const double px = static_cast<double>(left) + 0.5 - x0;
        const double py = static_cast<double>(y) + 0.5 - y0;
        auto u = static_cast<std::int64_t>(std::llround((u0 + dudx * px + dudy * py) * One));
        auto t = static_cast<std::int64_t>(std::llround((t0 + dtdx * px + dtdy * py) * One));
        std::uint32_t* dst = target.pixels + y * target.pitch;
        for (std::int64_t x = left; x <= right; ++x, u += stepU, t += stepV) {
            const auto tx = std::clamp<std::int64_t>(u >> 16, uLo, uHi);
            const auto ty = std::clamp<std::int64_t>(t >> 16, vLo, vHi);
            std::uint32_t s = src[ty * srcPitch + tx];
            if constexpr (Tinted) s = Tint(s, tint.r, tint.g, tint.b, tint.a);
            if constexpr (Blend)
                dst[x] = Over(s, dst[x]);
            else
                dst[x] = s;
        }
    });
}

// One colour over a run of pixels: Over with the colour's share worked out once, and no
// branch, so the compiler can do several pixels at a time.
void BlendRun(std::uint32_t* dst, std::int64_t count, std::uint32_t colour) {
    const std::uint32_t a = colour >> 24;
    const std::uint32_t rbTerm = RedBlueTerm(colour, a);
    const std::uint32_t gTerm = GreenTerm(colour, a);
    for (std::int64_t i = 0; i < count; ++i)
        dst[i] = Mix(dst[i], a, rbTerm, gTerm);
}

void FillSolid(const PixelPlane& target, int cx0, int cy0, int cx1, int cy1,
               const DrawVertex* const v[3]) {
    const std::uint32_t colour = std::uint32_t{v[0]->a} << 24 | std::uint32_t{v[0]->r} << 16 |
                                 std::uint32_t{v[0]->g} << 8 | v[0]->b;
    if (v[0]->a == 0) return;
    ForEachSpan(v, cx0, cy0, cx1, cy1, [&](std::int64_t y, std::int64_t left, std::int64_t right) {
        std::uint32_t* dst = target.pixels + y * target.pitch + left;
        if (v[0]->a == 255)
            std::fill(dst, dst + (right - left + 1), colour);
        else
            BlendRun(dst, right - left + 1, colour);
    });
}

template <typename Fill>
void EachTriangle(const PixelPlane& target, PixelRect clip, std::span<const DrawVertex> vertices,
                  std::span<const int> indices, Fill&& fill) {
    if (!target.pixels) return;
    const int cx0 = std::max(0, clip.x);
    const int cy0 = std::max(0, clip.y);
    const int cx1 = std::min(target.width, clip.x + clip.width);
    const int cy1 = std::min(target.height, clip.y + clip.height);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawVertex* v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = &vertices[static_cast<std::size_t>(indices[i + static_cast<std::size_t>(k)])];
        fill(cx0, cy0, cx1, cy1, v);
    }
}

} // namespace

bool CanFill(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    if (indices.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const int index = indices[i + static_cast<std::size_t>(k)];
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return false;
            const DrawVertex& p = vertices[static_cast<std::size_t>(index)];
            if (!(std::abs(p.x) < MaxCoordinate && std::abs(p.y) < MaxCoordinate &&
                  std::abs(p.u) < MaxTextureCoordinate && std::abs(p.v) < MaxTextureCoordinate))
                return false;
        }
        const DrawVertex& a = vertices[static_cast<std::size_t>(indices[i])];
        if (!SameColour(a, vertices[static_cast<std::size_t>(indices[i + 1])]) ||
            !SameColour(a, vertices[static_cast<std::size_t>(indices[i + 2])]))
            return false;
    }
    return true;
}

bool HasTurnedTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawVertex* p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = &vertices[static_cast<std::size_t>(indices[i + static_cast<std::size_t>(k)])];
        // Half of an upright rectangle has one level and one plumb side.
        bool level = false;
        bool plumb = false;
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& a = *p[k];
            const DrawVertex& b = *p[(k + 1) % 3];
            level = level || a.y == b.y;
            plumb = plumb || a.x == b.x;
        }
        if (!level || !plumb) return true;
    }
    return false;
}

void Draw(const PixelPlane& target, PixelRect clip, const PixelPlane& texture, bool blend,
          std::span<const DrawVertex> vertices, std::span<const int> indices) {
    if (!texture.pixels || texture.width <= 0 || texture.height <= 0) return;
    EachTriangle(target, clip, vertices, indices,
                 [&](int cx0, int cy0, int cx1, int cy1, const DrawVertex* const v[3]) {
                     const bool tinted =
                         v[0]->r != 255 || v[0]->g != 255 || v[0]->b != 255 || v[0]->a != 255;
                     if (blend && tinted)
                         FillTextured<true, true>(target, cx0, cy0, cx1, cy1, texture, v);
                     else if (blend)
                         FillTextured<true, false>(target, cx0, cy0, cx1, cy1, texture, v);
                     else if (tinted)
                         FillTextured<false, true>(target, cx0, cy0, cx1, cy1, texture, v);
                     else
                         FillTextured<false, false>(target, cx0, cy0, cx1, cy1, texture, v);
                 });
}

void Fill(const PixelPlane& target, PixelRect clip, std::span<const DrawVertex> vertices,
          std::span<const int> indices) {
    EachTriangle(target, clip, vertices, indices,
                 [&](int cx0, int cy0, int cx1, int cy1, const DrawVertex* const v[3]) {
                     FillSolid(target, cx0, cy0, cx1, cy1, v);
                 });
}

} // namespace engine::SoftwareTriangles
