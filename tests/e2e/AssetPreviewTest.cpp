// The artists' preview through the real executable: the example skeleton and clip, written
// as screenshots and checked by their colours.
#include "tests/e2e/GameProcess.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the executable's preview modes without a window and compares counts of near-flat colours in
// the saved screenshots with thresholds. Each picture is loaded into a Picture, which owns its
// surface and must be checked for null before anything is counted. The exit code is the other
// evidence: 0 for a preview that ran, 1 for a well-formed name that matches no asset or ride, 2
// for a command line that is refused.
int RunGame(const std::vector<std::string>& args) {
    return e2e::RunGame(args).exitCode;
}
std::string Temp(const std::string& name) {
    return e2e::TempPath(name);
}

// How many pixels of the picture lie within 12 of the colour in every channel.
struct Picture {
    // Stays null when the file can't be loaded or converted. Count reads through it unchecked, so
    // callers ASSERT on it first.
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // One fixed format lets Count read every pixel as a 32-bit value with red in bits 16
            // to 23, green in 8 to 15 and blue in 0 to 7, whatever the PNG held.
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no special case.
    ~Picture() { SDL_FreeSurface(surface); }
    // A copy would free the same surface a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int Count(unsigned rgb) const {
        int n = 0;
        for (int y = 0; y < surface->h; ++y) {
            // The pitch is a row's length in bytes and may include padding, so the step is made on
            // a byte pointer before the cast to pixels.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const Uint32 p = row[x];
                // The smaller is taken from the larger because unsigned subtraction would wrap.
                // Against 63, a channel of 51 differs by 12 and matches; 50 does not.
                auto near = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) <= 12; };
                if (near((p >> 16) & 255, (rgb >> 16) & 255) &&
                    near((p >> 8) & 255, (rgb >> 8) & 255) && near(p & 255, rgb & 255))
                    ++n;
            }
        }
        return n;
    }
};

// Any two of these differ by more than 24 in some channel, so with a tolerance of 12 no pixel
// counts for both.
constexpr unsigned Blue = 0x3f8cff, Red = 0xef4f43, Purple = 0xa066d3, Yellow = 0xffd23f,
                   Sky = 0xdbedfa;

TEST(AssetPreview, TheExampleSkeletonShowsTheChosenSkin) {
    struct Case {
        const char* skin;
        unsigned present, absent;
    };
    // Each skin's colour must be missing from the other's picture, which shows that --skin made
    // the choice.
    for (const Case c : {Case{"1", Blue, Purple}, Case{"2", Purple, Blue}}) {
        const std::string png = Temp(std::string("waver_") + c.skin + ".png");
        ASSERT_EQ(
            RunGame({"--headless", "--size", "480x360", "--frames", "30", "--preview-skeleton",
                     "waver", "--skin", c.skin, "--animation", "wave", "--screenshot", png}),
            0);
        Picture shot(png);
        ASSERT_TRUE(shot.surface) << png;
        EXPECT_GT(shot.Count(c.present), 300) << "skin " << c.skin;
        EXPECT_EQ(shot.Count(c.absent), 0) << "skin " << c.skin;
        EXPECT_GT(shot.Count(Red), 100) << "the shoes of every skin";
        EXPECT_GT(shot.Count(Sky), 480 * 360 / 2) << "alone on a light background";
        std::remove(png.c_str());
    }
}

TEST(AssetPreview, TheExampleClipShowsItsCardAndUnknownAssetsFail) {
    const std::string png = Temp("pop.png");
    ASSERT_EQ(RunGame({"--headless", "--size", "480x360", "--frames", "5", "--preview-clip",
                       "example_pop", "--screenshot", png}),
              0);
    Picture shot(png);
    ASSERT_TRUE(shot.surface);
    EXPECT_GT(shot.Count(Yellow), 2000);
    std::remove(png.c_str());
    // The name is acceptable but no such skeleton exists, hence 1 and not 2.
    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--preview-skeleton", "nobody"}), 1);
    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--preview-clip", "../etc/passwd"}), 2) << "a bad name is a bad command line";
    EXPECT_EQ(RunGame({"--skin", "1"}), 2) << "--skin needs --preview-skeleton";
}

TEST(AssetPreview, TheRidePreviewShowsTheMascotInItsHatOverAPage) {
    constexpr unsigned PirateHat = 0x3d3a46, Grass = 0x3f9a3d;
    // Both runs share the seed and frame count, so the hat is the one thing that differs between
    // the pictures.
    for (const int hat : {8, 0}) {
        const std::string png = Temp("ride_" + std::to_string(hat) + ".png");
        ASSERT_EQ(
            RunGame({"--headless", "--size", "640x384", "--frames", "100", "--seed", "1",
                     "--preview-ride", "plane", "--hat", std::to_string(hat), "--screenshot", png}),
            0);
        Picture shot(png);
        ASSERT_TRUE(shot.surface) << png;
        if (hat == 8)
            EXPECT_GT(shot.Count(PirateHat), 200) << "the mascot on its way, in the pirate hat";
        else
            EXPECT_LT(shot.Count(PirateHat), 60) << "no hat (only the soft edges of dark lines)";
        EXPECT_GT(shot.Count(Grass), 640 * 384 / 10) << "over the page's meadow";
        std::remove(png.c_str());
    }
    EXPECT_EQ(RunGame({"--headless", "--frames", "2", "--preview-ride", "rocket"}), 1);
    EXPECT_EQ(RunGame({"--hat", "3"}), 2) << "--hat needs --preview-ride";
}

} // namespace
