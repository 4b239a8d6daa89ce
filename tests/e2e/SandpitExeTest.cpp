// Runs the real executable on the sandpit page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag. From fresh options
// the map hands the sandpit rows to this page.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(SandpitExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's sandpit rows
        std::size_t hippos;
        const char* seconds;
    };
    for (const Case c : {Case{1, 1, 6, "12"}, Case{2, 14, 9, "16"}, Case{3, 26, 12, "20"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "sandpit" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "13",
                          "--game", "sandpit", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game sandpit at level " + level), std::string::npos) << text;
        // The hand always shows a move the page takes: one drag per hippo.
        EXPECT_NE(text.find("(drops: 0 by tap, " + std::to_string(c.hippos) + " by drag)"), std::string::npos)
            << text;
        EXPECT_NE(text.find("Level " + level + " of sandpit done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

// Tap to place needs nothing of the page but its drop places: the hardest level by taps alone.
TEST(SandpitExe, TheHardestLevelFinishesByTapsAlone) {
    const std::string log = e2e::TempPath("tapsandpit.log");
    const std::string prefs = e2e::TempPath("tapsandpit.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "34", "--seed", "11",
                                           "--game", "sandpit", "--difficulty", "3", "--level", "30",
                                           "--tap-to-place", "--autoplay", "--prefs", prefs, "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
    EXPECT_NE(text.find("Level 30 of sandpit done (drops: 12 by tap, 0 by drag)"), std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;
}

TEST(SandpitExe, FromFreshOptionsTheMapHasAPageForTheSandpitRows) {
    const std::string log = e2e::TempPath("sandpit_map.log");
    const std::string prefs = e2e::TempPath("sandpit_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    ASSERT_EQ(e2e::RunGame({"--headless", "--frames", "5", "--prefs", prefs, "--log", log}).exitCode, 0);
    const std::string text = e2e::ReadFile(log);
    const auto line = text.find("no page yet for");
    if (line != std::string::npos) {
        const std::string missing = text.substr(line, text.find('\n', line) - line);
        EXPECT_EQ(missing.find("sandpit"), std::string::npos) << missing;
    }
}

} // namespace
