// Runs the real executable on the angles page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(AnglesExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's angles rows
        std::size_t moves;
        const char* seconds;
    };
    for (const Case c : {Case{1, 6, 6, "24"}, Case{2, 19, 16, "40"}, Case{3, 30, 20, "48"}}) {
        SCOPED_TRACE(c.difficulty);
        const e2e::LevelPlay play{"angles", c.difficulty, c.level, c.seconds, 3};
        const e2e::LevelRun run = e2e::PlayLevel(play);
        e2e::ExpectFinished(run, play, c.moves);
        EXPECT_EQ(run.openLevels, 1);
    }
}

TEST(AnglesExe, InTapModeAutoplayFinishesTheEasiestLevelByTaps) {
    const e2e::LevelPlay play{"angles", 1, 6, "28", 3, true};
    const e2e::LevelRun run = e2e::PlayLevel(play);
    e2e::ExpectFinished(run, play, 6);
}

TEST(AnglesExe, TheMapsFirstAnglesRowOpensThePageAndItsFinishIsStored) {
    const std::string log = e2e::TempPath("angles_map.log");
    const std::string prefs = e2e::TempPath("angles_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    {
        // Six levels played: the map's next open row is the first one of angles.
        engine::Log writeLog;
        writeLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, writeLog, clock);
        store.SetInt("OpenLevelsValue", 6);
        store.SetText("OpenLevelsType", "Int");
        for (int level = 0; level < 6; ++level) {
            store.SetInt("LevelFlag" + std::to_string(level) + "Value", 1);
            store.SetText("LevelFlag" + std::to_string(level) + "Type", "Boolean");
        }
        ASSERT_TRUE(store.Save());
    }
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "40", "--seed", "7",
                                           "--autoplay", "--prefs", prefs, "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_GE(CountOf(text, "autoplay: map tap "), 1u) << text;
    EXPECT_NE(text.find("Level 6 of angles done"), std::string::npos) << text;
    // The map knows a page for angles now.
    const std::size_t missing = text.find("no page yet for");
    if (missing != std::string::npos) {
        const std::string line = text.substr(missing, text.find('\n', missing) - missing);
        EXPECT_EQ(line.find("angles"), std::string::npos) << line;
    }
    const e2e::StoredOptions store(prefs);
    EXPECT_EQ(store.GetInt("LevelFlag6Value"), 1);
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 7);
}

} // namespace
