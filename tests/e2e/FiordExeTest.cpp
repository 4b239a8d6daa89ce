// Runs the real executable on the fiord page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag. From fresh options
// the map hands the fiord rows to this page.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(FiordExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's fiord rows
        std::size_t vikings;
        const char* seconds;
    };
    for (const Case c : {Case{1, 10, 12, "24"}, Case{2, 22, 16, "30"}, Case{3, 33, 20, "36"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "fiord" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "13",
                          "--game", "fiord", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game fiord at level " + level), std::string::npos) << text;
        // The hand always shows a move the page takes: one drag per Viking.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), c.vikings) << text;
        EXPECT_NE(text.find("Level " + level + " of fiord done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

TEST(FiordExe, TapToPlaceFinishesTheHardestLevelByTapsAlone) {
    const std::string log = e2e::TempPath("fiord_tap.log");
    const std::string prefs = e2e::TempPath("fiord_tap.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    const e2e::GameRun run = e2e::RunGame(
        {"--headless", "--size", "800x480", "--seconds", "52", "--seed", "11", "--game", "fiord",
         "--difficulty", "3", "--level", "33", "--tap-to-place", "--autoplay", "--prefs", prefs, "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
    EXPECT_NE(text.find("Level 33 of fiord done (drops: 20 by tap, 0 by drag)"), std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;
}

TEST(FiordExe, FromFreshOptionsTheMapHasAPageForTheFiordRows) {
    const std::string log = e2e::TempPath("fiord_map.log");
    const std::string prefs = e2e::TempPath("fiord_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    ASSERT_EQ(e2e::RunGame({"--headless", "--frames", "5", "--prefs", prefs, "--log", log}).exitCode, 0);
    const std::string text = e2e::ReadFile(log);
    const auto line = text.find("no page yet for");
    if (line != std::string::npos) {
        const std::string missing = text.substr(line, text.find('\n', line) - line);
        EXPECT_EQ(missing.find("fiord"), std::string::npos) << missing;
    }
}

} // namespace
