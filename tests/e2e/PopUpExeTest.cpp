// The game's text popup through the real executable: opened by the grown-ups' button on the
// home page, closed by its OK button, checked by the colours of screenshots.
#include "tests/e2e/GameProcess.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

int RunGame(const std::vector<std::string>& args) { return e2e::RunGame(args).exitCode; }
std::string Temp(const std::string& name) { return e2e::TempPath(name); }

using e2e::CountColour;

constexpr unsigned Card = 0xfff7e8;  // the dialog card's face (the meadow's sky is close to it)
constexpr unsigned Grass = 0x5cc15a; // the meadow's grass, seen only without a veil over it

struct Shot {
    int card = -1;
    int grass = -1;
};

// Hold the lower-right button of 1920 x 1080 for 2.5 s; then, optionally, a tap.
Shot ShotAfter(const std::string& name, const std::string& tap, int frames) {
    const std::string script = Temp(name + ".txt");
    std::ofstream(script) << "at 0.5 finger down 0 1814 106\n"
                             "at 3.0 finger up 0 1814 106\n"
                          << tap;
    const std::string png = Temp(name + ".png");
    const int code =
        RunGame({"--headless", "--demo-pages", "--size", "1920x1080", "--seed", "1", "--prefs", Temp(name + ".db"),
                 "--frames", std::to_string(frames), "--script", script, "--screenshot", png});
    EXPECT_EQ(code, 0);
    const Shot n{CountColour(png, Card), CountColour(png, Grass)};
    std::remove(script.c_str());
    std::remove(png.c_str());
    std::remove(Temp(name + ".db").c_str());
    return n;
}

} // namespace

TEST(PopUpExe, TheGrownUpsButtonOpensTheTextPopupWhichTakesTapsAndOkClosesIt) {
    const Shot before = ShotAfter("popup_before", "", 20);
    const Shot open = ShotAfter("popup_open", "", 270);
    // The OK plate: left of centre, low on the card.
    const Shot closed = ShotAfter("popup_closed", "at 4.0 tap finger 0 614 330\n", 360);
    // Where the page's Play button lies under the card: the popup takes the tap.
    const Shot tappedBehind = ShotAfter("popup_behind", "at 4.0 tap finger 0 960 371\n", 360);
    EXPECT_LT(before.card, 1000) << "no dialog on the home page at first";
    // The card takes 0.75 x 0.65 of the screen (about a million pixels, less its words).
    EXPECT_GT(open.card, 600000);
    EXPECT_LT(closed.card, 1000) << "OK slides the dialog out and it is gone";
    EXPECT_GT(tappedBehind.card, 600000);
    // Only the OK plate (about 36000 pixels) shows that green while the dialog is up; the
    // meadow shows about 270000.
    EXPECT_LT(tappedBehind.grass, 100000)
        << "a tap on the card does not reach the Play button behind it (the meadow)";
}
