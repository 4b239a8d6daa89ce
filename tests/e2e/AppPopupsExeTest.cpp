// The application's text, image and input popups through the real executable (opened by
// --popup over the start menu), checked by the colours of 1920 x 1080 screenshots.
#include "tests/e2e/GameProcess.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned Card = 0xfff7e8;  // the dialog card's face
constexpr unsigned Plimo = 0xff9a2e; // Plimo's fur, large on the image popup's picture

struct Shot {
    int card = -1;
    int plimo = -1;
};

// The popup opens 1.2 s after the start and has slid in by 2.5 s.
Shot ShotAfter(const std::string& name, const std::string& popup, int frames,
               const std::string& script = "") {
    std::vector<std::string> args{"--headless", "--size", "1920x1080", "--seed", "1",
                                  "--prefs", e2e::TempPath(name + ".db"), "--popup", popup,
                                  "--frames", std::to_string(frames)};
    if (!script.empty()) {
        args.push_back("--script");
        args.push_back(e2e::WriteTemp(name + ".txt", script));
    }
    const std::string png = e2e::TempPath(name + ".png");
    args.push_back("--screenshot");
    args.push_back(png);
    const e2e::GameRun r = e2e::RunGame(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const Shot shot{e2e::CountColour(png, Card), e2e::CountColour(png, Plimo)};
    for (const std::string& f : {png, e2e::TempPath(name + ".txt"), e2e::TempPath(name + ".db")})
        std::remove(f.c_str());
    return shot;
}

// Low on the card: OK left of the centre, Cancel right of it; the image popup's yes plate.
constexpr const char* TapOk = "at 3.0 tap finger 0 614 330\n";
constexpr const char* TapCancel = "at 3.0 tap finger 0 1305 330\n";
constexpr const char* TapYes = "at 3.0 tap finger 0 960 157\n";

} // namespace

TEST(AppPopupsExe, TheTextAndInputPopupsOpenOverTheMenuAndTheirButtonsCloseThem) {
    const Shot text = ShotAfter("text_open", "text", 150);
    const Shot textOk = ShotAfter("text_ok", "text", 240, TapOk);
    const Shot input = ShotAfter("input_open", "input", 150);
    const Shot inputOk = ShotAfter("input_ok", "input", 240, TapOk);
    const Shot inputCancel = ShotAfter("input_cancel", "input", 240, TapCancel);
    // The card takes 0.75 x 0.65 of the screen, less its words and buttons.
    EXPECT_GT(text.card, 500000);
    EXPECT_LT(textOk.card, 1000) << "OK slides it away";
    EXPECT_GT(input.card, 500000);
    EXPECT_GT(inputOk.card, 500000) << "OK waits for a name";
    EXPECT_LT(inputCancel.card, 1000) << "Cancel slides it away";
}

TEST(AppPopupsExe, TheImagePopupShowsItsPictureAndItsYesPlateClosesIt) {
    const Shot image = ShotAfter("image_open", "image", 150);
    const Shot closed = ShotAfter("image_yes", "image", 240, TapYes);
    // The start menu's own Plimo peeks over its title: about 7000 pixels.
    EXPECT_GT(image.plimo, 18000) << "the picture's Plimo, large";
    EXPECT_LT(closed.plimo, 12000) << "the start menu again";
}
