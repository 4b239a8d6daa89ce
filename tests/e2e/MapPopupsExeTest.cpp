// The level map's popups through the real executable (opened by --popup, as the map would open
// them), checked by the colours of screenshots on a 1920 x 1080 screen.
#include "tests/e2e/GameProcess.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr unsigned Card = 0xe3f3ff;  // the pale-sky card
constexpr unsigned Box = 0xa066d3;   // the gift box's purple face
constexpr unsigned Plimo = 0xff9a2e; // Plimo's fur

struct Shot {
    int card = -1;
    int box = -1;
    int plimo = -1;
};

// The popup opens 1.2 s after the start, and the hats popup is given its hats 0.2 s later.
Shot ShotAfter(const std::string& name, const std::string& popup, int frames, const std::string& script = "") {
    std::vector<std::string> args{"--headless", "--size", "1920x1080", "--seed", "1",
                                  "--prefs", e2e::TempPath(name + ".db"), "--frames", std::to_string(frames)};
    if (!popup.empty()) {
        args.push_back("--popup");
        args.push_back(popup);
    }
    if (!script.empty()) {
        args.push_back("--script");
        args.push_back(e2e::WriteTemp(name + ".txt", script));
    }
    const std::string png = e2e::TempPath(name + ".png");
    args.push_back("--screenshot");
    args.push_back(png);
    EXPECT_EQ(e2e::RunGame(args).exitCode, 0);
    const Shot shot{e2e::CountColour(png, Card), e2e::CountColour(png, Box), e2e::CountColour(png, Plimo)};
    for (const std::string& f : {png, e2e::TempPath(name + ".txt"), e2e::TempPath(name + ".db")})
        std::remove(f.c_str());
    return shot;
}

constexpr const char* TapBox = "at 2.0 tap finger 0 960 430\n";
constexpr const char* TapCross = "at 2.0 tap finger 0 1389 842\n";

} // namespace

TEST(MapPopupsExe, TheHatsPopupShowsTheBoxThenPlimoInTheNewHatAndATapOpensTheBoxEarly) {
    const Shot box = ShotAfter("hats_box", "hats-box", 150);       // 2.5 s
    const Shot early = ShotAfter("hats_tapped", "hats-box", 200, TapBox); // 3.3 s
    const Shot waiting = ShotAfter("hats_waiting", "hats-box", 200);      // 3.3 s, not tapped
    const Shot reveal = ShotAfter("hats_reveal", "hats-box", 450);  // 7.5 s
    EXPECT_GT(box.card, 300000) << "the card is open";
    EXPECT_GT(box.box, 20000) << "the gift box";
    EXPECT_LT(box.plimo, 500) << "Plimo waits inside";
    EXPECT_LT(waiting.plimo, 500) << "the box opens by itself only after 3 s";
    EXPECT_GT(early.plimo, 10000) << "the tap opened it";
    EXPECT_GT(reveal.plimo, 10000);
    EXPECT_LT(reveal.box, box.box / 2) << "the box is gone (the small box by the bar stays)";
}

TEST(MapPopupsExe, TheCancelCrossClosesTheHatsPopup) {
    const Shot open = ShotAfter("hats_open", "hats", 200); // the same moment, not tapped
    const Shot closed = ShotAfter("hats_cancel", "hats", 200, TapCross);
    const Shot page = ShotAfter("hats_none", "", 200); // the first page alone
    EXPECT_GT(open.card, 300000) << "without the tap the card is still there";
    EXPECT_NEAR(closed.card, page.card, 5000) << "the card is gone";
    EXPECT_NEAR(closed.plimo, page.plimo, 500) << "only the page's own mascot is left";
}

TEST(MapPopupsExe, TheRewardPopupShowsPlimoWithTheGiftOnItsCard) {
    const Shot reward = ShotAfter("reward", "reward", 150);
    EXPECT_GT(reward.card, 300000);
    EXPECT_GT(reward.plimo, 20000);
}
