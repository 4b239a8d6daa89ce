// Runs the real executable on the tower page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using e2e::CountOf;

TEST(TowerExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level;
        std::size_t figures;
        const char* seconds;
    };
    // The map's rows for the tower: levels 9, 21 and 32.
    for (const Case c : {Case{1, 9, 12, "24"}, Case{2, 21, 15, "28"}, Case{3, 32, 21, "37"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "tower" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "5",
                          "--game", "tower", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game tower at level " + level), std::string::npos) << text;
        // Every drag the hand shows puts one figure in: no drag is wasted on a wrong hole.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), c.figures) << text;
        EXPECT_NE(text.find("Level " + level + " of tower done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

} // namespace
