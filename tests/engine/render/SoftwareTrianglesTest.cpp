/*
 * Checks the engine's own triangle filling, first by itself and then inside the renderer. The
 * direct tests build a Quad with Turned and Coloured, draw it with SoftwareTriangles into a Plane,
 * and compare the pixels with values worked out by hand or with the geometry given by Inside. The
 * last two tests draw the same scene twice, with direct triangles on and then off, and expect
 * SDL's result to match within a small tolerance. LastDirectCount tells which path a frame took.
 */
#include "Offscreen.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIFilledRect.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace engine::test {
namespace {

// A packed grid of ARGB pixels used as both target and texture. View lends a pointer into the
// vector, so the Plane must outlive the view, and what is drawn through it shows up in At.
struct Plane {
    // pixels is declared first and so is built first; its size comes from the parameters because
    // width and height are not set yet at that point.
    Plane(int w, int h, std::uint32_t fill)
        : pixels(static_cast<std::size_t>(w * h), fill), width(w), height(h) {}
    PixelPlane View() { return {pixels.data(), width, width, height}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::vector<std::uint32_t> pixels;
    int width;
    int height;
};

// The corners go round the outline, and the two triangles share the diagonal from corner 0 to
// corner 2. That diagonal is where a pixel could be drawn twice or missed.
struct Quad {
    std::array<DrawVertex, 4> corners;
    static constexpr std::array<int, 6> Indices{0, 1, 2, 0, 2, 3};
};

// A w x h rectangle about (cx, cy), turned by degrees and sheared across by shear (x += shear
// * y), showing the texture's [u0, u1] x [0, 1].
Quad Turned(float cx, float cy, float w, float h, float degrees, float shear = 0, float u0 = 0,
            float u1 = 1) {
    // Corners are sheared, then turned, then moved to the centre. With 90 degrees and 31 x 150,
    // the corner (-15.5, -75) ends at (cx + 75, cy - 15.5). Colours keep DrawVertex's defaults
    // until Coloured sets them.
    const float a = degrees * 3.14159265f / 180;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float local[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    Quad q;
    for (int k = 0; k < 4; ++k) {
        // The shear uses the corner's own y before the turn, so it slants the shape along its own
        // width and leaves its area as w * h.
        const float x = local[k][0] + shear * local[k][1];
        const float y = local[k][1];
        q.corners[k].x = cx + c * x - s * y;
        q.corners[k].y = cy + s * x + c * y;
        q.corners[k].u = uv[k][0];
        q.corners[k].v = uv[k][1];
    }
    return q;
}

Quad Coloured(Quad q, std::array<std::uint8_t, 4> rgba) {
    // The four corners get the same colour, so blending between them gives that colour over the
    // whole quad.
    for (DrawVertex& v : q.corners) {
        v.r = rgba[0];
        v.g = rgba[1];
        v.b = rgba[2];
        v.a = rgba[3];
    }
    return q;
}

// How far the point lies inside the convex quad (negative outside).
float Inside(const Quad& q, float x, float y) {
    // Takes the signed distance to the line through each edge and keeps the least, so the centre
    // of a unit square gives 0.5. Neighbouring corners must differ, or the edge length used as a
    // divisor is zero.
    float least = 1e9f;
    float turn = 0;
    for (int k = 0; k < 4; ++k) {
        const DrawVertex& a = q.corners[k];
        const DrawVertex& b = q.corners[(k + 1) % 4];
        // The sum's sign tells which way round the corners go. A square listed as (0,0), (1,0),
        // (1,1), (0,1) gives -2 and its inner distances are already positive; for the opposite
        // order they are negated below.
        turn += (b.x - a.x) * (b.y + a.y);
    }
    for (int k = 0; k < 4; ++k) {
        const DrawVertex& a = q.corners[k];
        const DrawVertex& b = q.corners[(k + 1) % 4];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        float d = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / len;
        if (turn > 0) d = -d;
        least = std::min(least, d);
    }
    return least;
}

TEST(SoftwareTrianglesTest, AFadedQuadCoversEachPixelOnceAtAnyTurn) {
    struct Case {
        float degrees;
        float shear;
        float width;
        float height;
    };
    // The table mixes plain turns, a negative one, one past 180 degrees, a sheared shape and an
    // exact right angle, with fractional sizes in between, so that edges cross the pixel grid in
    // many ways.
    const Case cases[] = {{17, 0, 120, 80}, {45, 0, 100, 100}, {-63.5f, 0, 130, 41.3f},
                          {200, 0, 90.5f, 60.25f}, {8, 0.6f, 70, 90}, {90, 0, 31, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Plane target(200, 200, 0xff000000);
        Plane texture(16, 16, 0x80ffffff);
        const Quad q = Turned(100.3f, 99.7f, c.width, c.height, c.degrees, c.shear);
        SoftwareTriangles::Draw(target.View(), {0, 0, 200, 200}, texture.View(), true,
                                q.corners, Quad::Indices);
        // A second blend would lift 0x80 to about 0xc0, so a pixel on the shared diagonal drawn by
        // both triangles fails the exact comparison below.
        const std::uint32_t once = 0xff808080; // white at half alpha over black, blended once
        int covered = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const std::uint32_t p = target.At(x, y);
                ASSERT_TRUE(p == once || p == 0xff000000) << std::hex << p << " at " << std::dec
                                                          << x << "," << y;
                covered += p == once;
                // Well inside the outline, no pixel is missed (the diagonal included).
                const float depth =
                    Inside(q, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Depth is measured at the pixel's centre. Within one pixel of the outline either
                // colour is accepted, since rounding may decide it; further in or out the result
                // is fixed.
                if (depth > 1) {
                    ASSERT_EQ(p, once) << x << "," << y;
                } else if (depth < -1) {
                    ASSERT_EQ(p, 0xff000000u) << x << "," << y;
                }
            }
        const float area = c.width * c.height;
        // Counting catches an outline that is shifted or grown within that one-pixel band: 120 x
        // 80 should cover 9600 pixels, give or take 192.
        EXPECT_NEAR(covered, area, area * 0.02f);
    }
}

TEST(SoftwareTrianglesTest, SamplingStaysInTheSpriteAndDrawingInTheClip) {
    // The left half of the texture is the sprite; its neighbour in the atlas is red.
    Plane texture(32, 16, 0xff00ff00);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            texture.pixels[static_cast<std::size_t>(y * 32 + x)] = 0xffff0000;
    Plane target(200, 200, 0xff0000ff);
    // u runs from 0 to 0.5, so columns 0 to 15 may be sampled and column 16, the first red one,
    // may not, even where rounding at the turned edge pushes u outwards.
    const Quad q = Turned(100, 100, 150, 150, 33, 0, 0, 0.5f);
    const PixelRect clip{60, 50, 80, 90};
    SoftwareTriangles::Draw(target.View(), clip, texture.View(), true, q.corners, Quad::Indices);
    int green = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = target.At(x, y);
            ASSERT_NE(p, 0xffff0000u) << "the neighbour was sampled at " << x << "," << y;
            // The clip is given as x, y, width and height: 60 + 80 and 50 + 90 make 140 the first
            // column and row outside.
            const bool inClip = x >= 60 && x < 140 && y >= 50 && y < 140;
            if (!inClip) {
                ASSERT_EQ(p, 0xff0000ffu) << "drawn outside the clip at " << x << "," << y;
            }
            green += p == 0xff00ff00;
        }
    // The clip's farthest corner, (60, 50), is about 64 from the quad's centre, less than half its
    // side of 75, so the clip is covered whatever the turn. A smaller count means holes.
    EXPECT_EQ(green, 80 * 90) << "the quad covers the whole clip";
}

TEST(SoftwareTrianglesTest, CornerColoursTintAndFade) {
    struct Case {
        std::uint32_t texel;
        std::array<std::uint8_t, 4> tint;
        bool blend;
        std::uint32_t under;
        std::array<int, 3> expected;
    };
    // Texel and tint are multiplied, alpha included, and then blended if asked. 0xc8 is 200, and
    // 200 * 128 / 255 gives 100. A red texel with alpha 0x40 over blue gives 64 red and 255 * 191
    // / 255 = 191 blue. Half alpha on half alpha leaves a quarter, 64. With alpha 0 the target
    // keeps its colour.
    const Case cases[] = {
        {0xffffffff, {255, 128, 0, 255}, false, 0xff000000, {255, 128, 0}},
        {0xffc86432, {128, 255, 255, 255}, false, 0xff000000, {100, 100, 50}},
        {0xffffffff, {255, 255, 255, 128}, true, 0xff000000, {128, 128, 128}},
        {0x40ff0000, {255, 255, 255, 255}, true, 0xff0000ff, {64, 0, 191}},
        {0x80ffffff, {255, 0, 255, 128}, true, 0xff000000, {64, 0, 64}},
        {0x00ffffff, {255, 255, 255, 255}, true, 0xff102030, {16, 32, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.texel);
        Plane target(40, 40, c.under);
        Plane texture(4, 4, c.texel);
        const Quad q = Coloured(Turned(20, 20, 30, 30, 30), c.tint);
        SoftwareTriangles::Draw(target.View(), {0, 0, 40, 40}, texture.View(), c.blend,
                                q.corners, Quad::Indices);
        // The texture has one colour and (20, 20) is the quad's centre, so neither sampling nor
        // edges affect the value. A difference of 1 allows for rounding.
        const std::uint32_t p = target.At(20, 20);
        EXPECT_NEAR(static_cast<int>((p >> 16) & 255), c.expected[0], 1);
        EXPECT_NEAR(static_cast<int>((p >> 8) & 255), c.expected[1], 1);
        EXPECT_NEAR(static_cast<int>(p & 255), c.expected[2], 1);
    }
}

TEST(SoftwareTrianglesTest, AFilledRectangleCoversItsPixelCentresAndBlendsOnce) {
    struct Case {
        std::uint32_t under;
        std::array<std::uint8_t, 4> colour;
        std::array<int, 3> expected;
    };
    // In the second case alpha 140 is 0.549 of 255, so green becomes 18 * 0.549 + 255 * 0.451,
    // about 125. Full alpha replaces what is below and zero alpha leaves it.
    const Case cases[] = {
        {0xff000000, {255, 255, 255, 128}, {128, 128, 128}},
        {0xff80ff00, {20, 18, 26, 140}, {68, 125, 14}},
        {0xff123456, {200, 100, 0, 255}, {200, 100, 0}},
        {0xff123456, {200, 100, 0, 0}, {0x12, 0x34, 0x56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.under);
        Plane target(64, 48, c.under);
        // Pixel centres 10.5 to 50.5 across and 5.5 (on the top edge) to 39.5 down lie inside.
        const Quad q = Coloured(Turned(30.45f, 22.65f, 40.3f, 34.3f, 0), c.colour);
        // Fill takes no texture: the corner colour is the whole source.
        SoftwareTriangles::Fill(target.View(), {0, 0, 64, 48}, q.corners, Quad::Indices);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const std::uint32_t p = target.At(x, y);
                if (x < 10 || x > 50 || y < 5 || y > 39) {
                    // Beyond the edge the target must be unchanged to the bit, while inside a
                    // rounding step of 1 is allowed.
                    ASSERT_EQ(p, c.under) << x << "," << y;
                    continue;
                }
                ASSERT_NEAR(static_cast<int>((p >> 16) & 255), c.expected[0], 1) << x << "," << y;
                ASSERT_NEAR(static_cast<int>((p >> 8) & 255), c.expected[1], 1) << x << "," << y;
                ASSERT_NEAR(static_cast<int>(p & 255), c.expected[2], 1) << x << "," << y;
            }
    }
}

TEST(SoftwareTrianglesTest, TheRendererFillsAVeilAsSdlWould) {
    Offscreen view(120, 90);
    view.renderer->SetClearColor({0.5f, 1, 0, 1});
    SceneObject& root = view.scene.CreateObject("root");
    root.AddComponent<UIRoot>();
    root.AddComponent<UIPanel>();
    // The veil hangs under the object with the root and panel components. At 80 x 60 about the
    // centre of a 120 x 90 view it covers columns 20 to 99 and rows 15 to 74, so (60, 45) is under
    // it and (5, 5) is not.
    SceneObject& veil = view.scene.CreateObject("veil", &root.GetTransform());
    auto& rect = veil.AddComponent<UIFilledRect>();
    rect.SetDimensions(80, 60);
    rect.SetColor({0.08f, 0.07f, 0.1f, 0.55f});
    view.Step();
    view.Step();
    ASSERT_EQ(view.renderer->LastDirectCount(), 1);
    // Both pixels are copied out before the next Step draws over the surface. The colours are
    // close to the second case of the fill test, so about (68, 125, 14) is expected here.
    const Rgba ours = view.Pixel(60, 45);
    const Rgba outside = view.Pixel(5, 5);
    view.renderer->SetDirectTriangles(false);
    view.Step();
    EXPECT_EQ(view.renderer->LastDirectCount(), 0);
    const Rgba sdl = view.Pixel(60, 45);
    EXPECT_TRUE(Near(ours, sdl.r, sdl.g, sdl.b, 2))
        << ours.r << "," << ours.g << "," << ours.b << " against " << sdl.r << "," << sdl.g
        << "," << sdl.b;
    EXPECT_FALSE(Near(ours, 128, 255, 0, 20)) << "the veil darkens what is under it";
    EXPECT_TRUE(Near(outside, 128, 255, 0, 1)) << "and nothing beyond it";
}

TEST(SoftwareTrianglesTest, TheRendererFillsTurnedSpritesAsSdlWouldAndLeavesUprightOnesToIt) {
    Offscreen view(240, 240);
    view.renderer->SetClearColor({0.1f, 0.2f, 0.3f, 1});
    // Four quarters, one of them half transparent, so a flipped or turned sampling shows.
    auto texture = Texture::Create(40, 40, "quarters");
    const std::uint32_t quarter[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffff00};
    auto* px = static_cast<std::uint32_t*>(texture->GetSurface()->pixels);
    const int pitch = texture->GetSurface()->pitch / 4;
    // Integer division picks the quarter: pixel (25, 5) gives 0 * 2 + 1, the green one. Red is at
    // the top left, blue at the bottom left and the half-transparent yellow at the bottom right.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            px[y * pitch + x] = quarter[(y / 20) * 2 + x / 20];
    SceneObject& o = view.scene.CreateObject("turned");
    o.GetTransform().SetLocalScale({3, 2.5f, 1});
    o.GetTransform().SetLocalEulerAngles({0, 0, 25});
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 40, 40}, "quarters"));
    // With a tint of 0.8 alpha, the opaque quarters are blended too, not just the yellow one.
    sprite.SetColor({1, 1, 1, 0.8f});

    view.Step();
    ASSERT_EQ(view.renderer->LastDirectCount(), 1);
    // The whole frame is kept, because the second pass draws into the same surface.
    std::vector<Rgba> direct;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            direct.push_back(view.Pixel(x, y));

    view.renderer->SetDirectTriangles(false);
    view.Step();
    EXPECT_EQ(view.renderer->LastDirectCount(), 0);
    int drawn = 0;
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            const Rgba sdl = view.Pixel(x, y);
            const Rgba ours = direct[static_cast<std::size_t>(y * 240 + x)];
            // 26, 51, 77 is the clear colour in bytes. A pixel counts as drawn if either pass
            // changed it, so a sprite missing from one of them still shows up as differences.
            if (!Near(sdl, 26, 51, 77, 2) || !Near(ours, 26, 51, 77, 2)) ++drawn;
            if (!Near(sdl, ours.r, ours.g, ours.b, 3)) ++differing;
        }
    // The sprite is 40 * 3 by 40 * 2.5, or 12,000 pixels, so 9000 leaves room for blended pixels
    // that happen to look like the background. The limit on differences is then about 1000.
    EXPECT_GT(drawn, 9000) << "about 120 x 100 pixels of sprite";
    // Only where an edge or a quarter's border crosses a pixel may the two samplings differ.
    EXPECT_LT(differing, drawn / 12);

    // Upright (flipped and scaled, but not turned): SDL copies it as a rectangle.
    view.renderer->SetDirectTriangles(true);
    o.GetTransform().SetLocalEulerAngles({0, 0, 0});
    sprite.SetFlipX(true);
    view.Step();
    // Direct triangles are switched on again, so the zero comes from the sprite being upright and
    // not from the switch. The submit count shows that it was still drawn.
    EXPECT_EQ(view.renderer->LastDirectCount(), 0);
    EXPECT_GT(view.renderer->LastSubmitCount(), 0);
}

} // namespace
} // namespace engine::test
