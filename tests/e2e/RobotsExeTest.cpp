// Runs the real executable on the robots page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

void ExpectAPageForRobots(const std::string& text) {
    const std::size_t missing = text.find("no page yet for");
    if (missing == std::string::npos) return;
    const std::string line = text.substr(missing, text.find('\n', missing) - missing);
    EXPECT_EQ(line.find("robots"), std::string::npos) << line;
}

TEST(RobotsExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level;
    };
    for (const Case c : {Case{1, 24}, Case{2, 12}, Case{3, 31}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "robots" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "40", "--seed", "5",
                          "--game", "robots", "--difficulty", std::to_string(c.difficulty),
                          "--level", level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game robots at level " + level), std::string::npos) << text;
        // Every drag the hand shows puts a part on its robot: twelve parts, no drag wasted.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), 12u) << text;
        EXPECT_NE(text.find("Level " + level + " of robots done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        ExpectAPageForRobots(text);

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
    }
}

TEST(RobotsExe, TapToPlaceFinishesTheLevelByTapsAlone) {
    const std::string log = e2e::TempPath("robots_tap.log");
    const std::string prefs = e2e::TempPath("robots_tap.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "45",
                                           "--seed", "11", "--game", "robots", "--difficulty", "3",
                                           "--level", "30", "--tap-to-place", "--autoplay",
                                           "--prefs", prefs, "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
    EXPECT_NE(text.find("Level 30 of robots done (drops: 12 by tap, 0 by drag)"), std::string::npos)
        << text;
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;
}

TEST(RobotsExe, TheMapsRobotsRowOpensThePageAndItsFinishIsStored) {
    const std::string log = e2e::TempPath("robots_map.log");
    const std::string prefs = e2e::TempPath("robots_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    {
        // Twenty-four levels played: the map's next open row is the robots one.
        engine::Log writeLog;
        writeLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, writeLog, clock);
        store.SetInt("OpenLevelsValue", 24);
        store.SetText("OpenLevelsType", "Int");
        // The mascot stands at the last level played, so the map shows the robots row.
        store.SetInt("PlimoMapIndexValue", 23);
        store.SetText("PlimoMapIndexType", "Int");
        for (int level = 0; level < 24; ++level) {
            store.SetInt("LevelFlag" + std::to_string(level) + "Value", 1);
            store.SetText("LevelFlag" + std::to_string(level) + "Type", "Boolean");
        }
        ASSERT_TRUE(store.Save());
    }
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "50",
                                           "--seed", "7", "--autoplay", "--prefs", prefs, "--log",
                                           log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_GE(CountOf(text, "autoplay: map tap "), 1u) << text;
    EXPECT_EQ(CountOf(text, "on robots from"), 12u) << text;
    EXPECT_NE(text.find("Level 24 of robots done"), std::string::npos) << text;
    ExpectAPageForRobots(text);

    const e2e::StoredOptions store(prefs);
    EXPECT_EQ(store.GetInt("LevelFlag24Value"), 1);
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 25);
}

} // namespace
