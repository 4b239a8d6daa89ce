/*
 * Draws sprites through the engine's renderer and checks the finished frame: that a large quad is
 * covered without gaps, that a screenshot holds the same picture, and that textures follow the
 * renderer to another SDL target. The scenes are built in Offscreen, whose origin is at the
 * centre, so a sprite without a position lands in the middle of the view.
 */
#include "Offscreen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace engine::test {
namespace {

std::shared_ptr<Texture> Solid(int w, int h, std::uint32_t argb) {
    auto t = Texture::Create(w, h, "solid");
    // The texture's surface is filled directly, which has to happen before it is first drawn.
    SDL_FillRect(t->GetSurface(), nullptr, argb);
    return t;
}

TEST(RendererTest, LargeTexturedQuadsDrawOnTheSoftwareRenderer) {
    // SDL's software triangle code overflows on a big texture drawn big; the draw list tiles
    // such quads, so this draws instead of crashing.
    Offscreen view(1000, 700);
    // The sprite is larger than the 1000 x 700 view on both axes, so it still reaches past each
    // edge when shifted by a fraction.
    auto texture = Solid(1200, 800, 0xff00ff00);
    SceneObject& o = view.scene.CreateObject("big");
    o.GetTransform().SetLocalPosition({0.4f, 0.3f, 0}); // tiles end on fractional pixels
    o.AddComponent<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(texture, Rect{0, 0, 1200, 800}, "big"));
    view.Step();
    // Every pixel is covered: the tiles meet without seams.
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1000; ++x)
            ASSERT_TRUE(Near(view.Pixel(x, y), 0, 255, 0, 0)) << x << "," << y;
    // One quad is two triangles, or six indices; more than six means that it was split.
    EXPECT_GT(view.renderer->GetDrawList().Indices().size(), 6u) << "cut into tiles";
}

TEST(RendererTest, ScreenshotWritesTheFrameAsPng) {
    Offscreen view(64, 48);
    view.renderer->SetClearColor({0, 0, 1, 1});
    SceneObject& o = view.scene.CreateObject("square");
    o.AddComponent<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(Solid(20, 20, 0xffff0000), Rect{0, 0, 20, 20}, "red"));
    view.Step();
    const std::string path = ::testing::TempDir() + "/frame.png";
    ASSERT_TRUE(Screenshot::SavePng(view.Sdl(), path, view.log));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto back = Texture::Decode(bytes, "frame.png", view.log);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 64);
    EXPECT_EQ(back->Height(), 48);
    const auto* px = static_cast<const std::uint32_t*>(back->GetSurface()->pixels);
    const int pitch = back->GetSurface()->pitch / 4;
    // Row 24, column 32 is the middle of the 64 x 48 frame, inside the square's columns 22 to 41.
    // The mask drops alpha, so colour alone is compared.
    EXPECT_EQ(px[24 * pitch + 32] & 0xffffff, 0xff0000u) << "the centre is the red square";
    EXPECT_EQ(px[0] & 0xffffff, 0x0000ffu) << "the corner is the clear colour";

    // A folder that does not exist makes the save return false and log the path.
    EXPECT_FALSE(Screenshot::SavePng(view.Sdl(), "/no/such/folder/frame.png", view.log));
    EXPECT_TRUE(view.log.Contains("screenshot: cannot write /no/such/folder/frame.png"));
}

TEST(RendererTest, TexturesUploadAgainForANewTarget) {
    Offscreen first(32, 32);
    auto texture = Solid(8, 8, 0xffffffff);
    SceneObject& o = first.scene.CreateObject("white");
    o.AddComponent<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(texture, Rect{0, 0, 8, 8}, "white"));
    first.Step();
    EXPECT_TRUE(Near(first.At(0, 0), 255, 255, 255));

    // The same texture on a second renderer (the first one is gone afterwards).
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    first.renderer->SetTarget(sdl);
    // The scene is stepped directly, because Offscreen's Step would present the first SDL renderer
    // and not the new one.
    first.scene.Step(1.0 / 60);
    SDL_RenderPresent(sdl);
    const std::uint32_t centre =
        static_cast<const std::uint32_t*>(surface->pixels)[15 * surface->pitch / 4 + 16];
    EXPECT_EQ(centre & 0xffffff, 0xffffffu);
    // The target is switched back before the second SDL renderer is destroyed, so the engine's
    // renderer is not left pointing at it. The step that follows shows the texture works on the
    // first one again.
    first.renderer->SetTarget(first.Sdl(), first.Surface());
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    first.Step();
    EXPECT_TRUE(Near(first.At(0, 0), 255, 255, 255));
}

} // namespace
} // namespace engine::test
