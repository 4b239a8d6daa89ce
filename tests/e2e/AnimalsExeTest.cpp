// Runs the real executable on the animals page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

// Plays the animals level in a child process and judges it from what that leaves behind: the exit
// code, the log text and the options database. One test opens the page directly with --game at
// three difficulties, the other seeds the options so that the map leads there. Options written or
// read here go through a store whose log does not echo. A process must have ended before its log
// and database are read, and old copies of both are removed before it starts.
engine::Log Quiet() {
    engine::Log log;
    log.SetEcho(false);
    return log;
}

TEST(AnimalsExe, AutoplayPlacesTwelveAnimalsAtEveryDifficultyAndStoresTheProgress) {
    for (const int difficulty : {1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        // Each difficulty gets its own log and database, so a coin or flag saved by one run can't
        // satisfy the checks of the next.
        const std::string tag = "animals" + std::to_string(difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = "3";
        const e2e::GameRun run = e2e::RunGame(
            {"--headless", "--size", "800x480", "--seconds", "24", "--seed",
             std::to_string(10 + difficulty), "--game", "animals", "--difficulty",
             std::to_string(difficulty), "--level", level, "--autoplay", "--prefs", prefs, "--log",
             log});
        // ASSERT leaves the whole test, later difficulties included, since nothing after a failed
        // run would mean much; the EXPECTs below let the loop go on.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game animals at level " + level), std::string::npos)
            << text;
        // The same twelve at every difficulty, and every drag the hand shows sends one home.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), 12u) << text;
        EXPECT_NE(text.find("Level " + level + " of animals done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

        engine::Log readLog = Quiet();
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, readLog, clock);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
    }
}

TEST(AnimalsExe, TheMapsAnimalsRowOpensThePageAndItsFinishIsStored) {
    const std::string log = e2e::TempPath("animals_map.log");
    const std::string prefs = e2e::TempPath("animals_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    {
        // Three levels played: the map's next open row is the animals one.
        engine::Log writeLog = Quiet();
        // Locals are destroyed in reverse order, so the log and the clock outlive the store that
        // was given them. The block ends before the game starts, so this store is gone by the time
        // the other process opens the same database.
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, writeLog, clock);
        store.SetInt("OpenLevelsValue", 3);
        // Each option is a pair of keys, the value and its type's name, so both are written.
        store.SetText("OpenLevelsType", "Int");
        for (int level = 0; level < 3; ++level) {
            store.SetInt("LevelFlag" + std::to_string(level) + "Value", 1);
            store.SetText("LevelFlag" + std::to_string(level) + "Type", "Boolean");
        }
        ASSERT_TRUE(store.Save());
    }
    const e2e::GameRun run = e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "40",
                                           "--seed", "7", "--autoplay", "--prefs", prefs, "--log",
                                           log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_GE(CountOf(text, "autoplay: map tap "), 1u) << text;
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 12u) << text;
    EXPECT_NE(text.find("Level 3 of animals done"), std::string::npos) << text;
    // The map knows a page for animals now.
    const std::size_t missing = text.find("no page yet for");
    if (missing != std::string::npos) {
        // If the line is the log's last and has no newline, find gives npos and substr simply
        // stops at the end of the text.
        const std::string line = text.substr(missing, text.find('\n', missing) - missing);
        EXPECT_EQ(line.find("animals"), std::string::npos) << line;
    }

    engine::Log readLog = Quiet();
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(prefs, readLog, clock);
    EXPECT_EQ(store.GetInt("LevelFlag3Value"), 1);
    // Three levels were open at the start and the one finish makes it four; level 3 is the fourth,
    // counting from 0.
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 4);
}

} // namespace
