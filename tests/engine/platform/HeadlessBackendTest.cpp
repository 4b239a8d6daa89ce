/*
 * Checks a backend that draws into a memory surface while SDL's video system stays off. The
 * fixture gives each test a 64 x 48 backend and a log with its echo off. The tests draw through
 * the backend's renderer between BeginFrame and Present and read the surface's pixels, change its
 * size, or look at what the log and the list of opened addresses hold.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The pixel at (x, y) from the top-left of the offscreen frame, as 0xAARRGGBB.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    // SDL's pitch is in bytes and a pixel takes 4: with a pitch of 256, (10, 5) is element 5 * 256
    // / 4 + 10 = 330.
    return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

class HeadlessBackendTest : public testing::Test {
protected:
    void SetUp() override {
        log.SetEcho(false);
        backend = engine::HeadlessBackend::Create(64, 48, log);
        ASSERT_NE(backend, nullptr);
    }

    // Declared before backend, which is given this log, so that it is destroyed after it.
    engine::Log log;
    std::unique_ptr<engine::HeadlessBackend> backend;
};

TEST_F(HeadlessBackendTest, DrawsIntoItsSurfaceWithoutTheVideoSystem) {
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_TRUE(backend->IsHeadless());
    SDL_Surface* surface = backend->GetSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(backend->PixelWidth(), 64);
    EXPECT_EQ(backend->PixelHeight(), 48);

    backend->BeginFrame();
    SDL_SetRenderDrawColor(backend->GetRenderer(), 255, 0, 0, 255);
    const SDL_Rect rect{10, 5, 4, 3};
    SDL_RenderFillRect(backend->GetRenderer(), &rect);
    backend->Present();

    // The rectangle starts at (10, 5) and is 4 x 3, so (13, 7) is its last pixel and (14, 7) the
    // first one past it.
    EXPECT_EQ(PixelAt(surface, 10, 5), 0xffff0000u);
    EXPECT_EQ(PixelAt(surface, 13, 7), 0xffff0000u);
    EXPECT_EQ(PixelAt(surface, 14, 7), 0xff000000u); // cleared around it
    EXPECT_EQ(PixelAt(surface, 0, 0), 0xff000000u);
}

TEST_F(HeadlessBackendTest, ResizeRebuildsTheSurfaceAndItsRenderer) {
    const auto generation = backend->RendererGeneration();
    EXPECT_TRUE(backend->RequestSize(64, 48));
    EXPECT_EQ(backend->RendererGeneration(), generation); // same size: nothing to do

    EXPECT_TRUE(backend->RequestSize(100, 30));
    EXPECT_EQ(backend->RendererGeneration(), generation + 1);
    EXPECT_EQ(backend->GetSurface()->w, 100);
    EXPECT_EQ(backend->GetSurface()->h, 30);
    backend->BeginFrame();
    SDL_SetRenderDrawColor(backend->GetRenderer(), 0, 0, 255, 255);
    const SDL_Rect corner{90, 20, 10, 10};
    SDL_RenderFillRect(backend->GetRenderer(), &corner);
    backend->Present();
    // The last pixel of the new size, beyond the old 64 columns. The surface is fetched again
    // because the resize made a new one.
    EXPECT_EQ(PixelAt(backend->GetSurface(), 99, 29), 0xff0000ffu);

    EXPECT_FALSE(backend->RequestSize(0, 30));
    EXPECT_TRUE(log.Contains("ignored an offscreen size of 0x30"));
    EXPECT_EQ(backend->PixelWidth(), 100);
}

TEST_F(HeadlessBackendTest, OpenUrlIsLoggedAndRecordedOnly) {
    backend->OpenURL("https://example.org/a");
    ASSERT_EQ(backend->OpenedUrls().size(), 1u);
    EXPECT_EQ(backend->OpenedUrls()[0], "https://example.org/a");
    EXPECT_TRUE(log.Contains("OpenURL (headless, not opened): https://example.org/a"));
}

} // namespace
