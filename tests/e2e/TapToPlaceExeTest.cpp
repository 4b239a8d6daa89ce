// Every landed sorting page, played by the auto player in tap to place: each page finishes its
// hardest level through taps alone, with no page code of its own for the mode.
#include "tests/e2e/GameProcess.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(TapToPlaceExe, EverySortingPageFinishesItsHardestLevelByTapsAlone) {
    struct Case {
        const char* game;
        std::size_t items;
        const char* seconds;
    };
    for (const Case c : {Case{"tower", 21, "58"}, Case{"ufo", 33, "76"}, Case{"boats", 9, "40"}}) {
        SCOPED_TRACE(c.game);
        const std::string tag = std::string("tap") + c.game;
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const e2e::GameRun run = e2e::RunGame(
            {"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "11", "--game",
             c.game, "--difficulty", "3", "--level", "30", "--tap-to-place", "--autoplay",
             "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
        EXPECT_NE(text.find("Level 30 of " + std::string(c.game) + " done (drops: " +
                            std::to_string(c.items) + " by tap, 0 by drag)"),
                  std::string::npos)
            << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;
    }
}

} // namespace
