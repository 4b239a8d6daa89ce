// Runs the real executable on the ufo page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag. From fresh options
// the map hands the ufo rows to this page.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(UfoExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's ufo rows
        std::size_t drags; // every alien but the three pilots
        const char* seconds;
    };
    for (const Case c : {Case{1, 11, 15, "26"}, Case{2, 23, 24, "37"}, Case{3, 34, 33, "48"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "ufo" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "11",
                          "--game", "ufo", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game ufo at level " + level), std::string::npos) << text;
        // The hand always shows a move the page takes: one drag per alien.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), c.drags) << text;
        EXPECT_NE(text.find("Level " + level + " of ufo done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

TEST(UfoExe, FromFreshOptionsTheMapHasAPageForTheUfoRows) { e2e::ExpectMapHasPageFor("ufo"); }

} // namespace
