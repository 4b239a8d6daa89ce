// Runs the real executable on the submarine page and lets the auto player follow the hand
// through every difficulty; the saved options show the coin and the level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using e2e::CountOf;

TEST(SubmarineExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level;
        std::size_t shapes;
        const char* seconds;
    };
    // The map's rows for the submarine: levels 5, 17 and 29.
    for (const Case c : {Case{1, 5, 6, "19"}, Case{2, 17, 16, "34"}, Case{3, 29, 16, "34"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "submarine" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "5",
                          "--game", "submarine", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game submarine at level " + level), std::string::npos) << text;
        // Every drag the hand shows puts one shape in: no drag is wasted on a wrong hole.
        EXPECT_EQ(CountOf(text, "on submarine from"), c.shapes) << text;
        EXPECT_NE(text.find("Level " + level + " of submarine done"), std::string::npos) << text;
        // Under the sea the mascot leaves on a flying ride.
        const bool flies = text.find("rides \"balloons\"") != std::string::npos ||
                           text.find("rides \"jetpack\"") != std::string::npos ||
                           text.find("rides \"plane\"") != std::string::npos;
        EXPECT_TRUE(flies) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

} // namespace
