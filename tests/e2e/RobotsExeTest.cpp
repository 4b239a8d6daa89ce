// Runs the real executable on the robots page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

// Looks only at the first "no page yet for" line of the log, cut at its line break, so the failure
// message shows that line and not the whole log. A log without such a line passes at once, and a
// line that names another game is accepted.
void ExpectAPageForRobots(const std::string& text) {
    const std::size_t missing = text.find("no page yet for");
    if (missing == std::string::npos) return;
    const std::string line = text.substr(missing, text.find('\n', missing) - missing);
    EXPECT_EQ(line.find("robots"), std::string::npos) << line;
}

TEST(RobotsExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's robots rows
        std::size_t moves;
        const char* seconds;
    };
    // The levels are row numbers of the map counted from 0, the same numbers that the LevelFlag
    // keys carry. All three difficulties are expected to take 12 moves.
    for (const Case c : {Case{1, 24, 12, "40"}, Case{2, 12, 12, "40"}, Case{3, 31, 12, "40"}}) {
        SCOPED_TRACE(c.difficulty);
        const e2e::LevelPlay play{"robots", c.difficulty, c.level, c.seconds, 5};
        const e2e::LevelRun run = e2e::PlayLevel(play);
        e2e::ExpectFinished(run, play, c.moves);
        ExpectAPageForRobots(run.log);
    }
}

TEST(RobotsExe, TapToPlaceFinishesTheLevelByTapsAlone) {
    const e2e::LevelPlay play{"robots", 3, 30, "45", 11, true};
    const e2e::LevelRun run = e2e::PlayLevel(play);
    e2e::ExpectFinished(run, play, 12);
    EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
}

TEST(RobotsExe, TheMapsRobotsRowOpensThePageAndItsFinishIsStored) {
    const std::string log = e2e::TempPath("robots_map.log");
    const std::string prefs = e2e::TempPath("robots_map.db");
    // Both files go before the run: old options would add to the progress written below, and an
    // old log could satisfy the text checks without the game having done anything.
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    {
        // Twenty-four levels played: the map's next open row is the robots one.
        engine::Log writeLog;
        writeLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, writeLog, clock);
        // Rows count from 0, so 24 finished levels are rows 0 to 23 and the next open one is row
        // 24.
        store.SetInt("OpenLevelsValue", 24);
        store.SetText("OpenLevelsType", "Int");
        // The mascot stands at the last level played, so the map shows the robots row.
        store.SetInt("PlimoMapIndexValue", 23);
        store.SetText("PlimoMapIndexType", "Int");
        for (int level = 0; level < 24; ++level) {
            store.SetInt("LevelFlag" + std::to_string(level) + "Value", 1);
            store.SetText("LevelFlag" + std::to_string(level) + "Type", "Boolean");
        }
        // The save has to succeed, and the block has to end, before the game starts: the store is
        // destroyed here so that the executable opens a file nobody else holds.
        ASSERT_TRUE(store.Save());
    }
    // No --game flag is passed, so the robots page can be reached only by way of the map.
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
    // Finishing row 24 sets its own flag and moves the count of open levels from the stored 24 to
    // 25.
    EXPECT_EQ(store.GetInt("LevelFlag24Value"), 1);
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 25);
}

} // namespace
