// Runs the real executable on the wardrobe page and lets the auto player follow the hand through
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

TEST(WardrobeExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level;
        std::size_t pieces;
        const char* seconds;
    };
    for (const Case c : {Case{1, 2, 8, "24"}, Case{2, 15, 12, "32"}, Case{3, 27, 16, "40"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "wardrobe" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "5",
                          "--game", "wardrobe", "--difficulty", std::to_string(c.difficulty),
                          "--level", level, "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game wardrobe at level " + level), std::string::npos) << text;
        // Every drag the hand shows puts a piece away: no drag is wasted (the map's next level
        // may start its own drags in the time left).
        EXPECT_EQ(CountOf(text, " on wardrobe from "), c.pieces) << text;
        EXPECT_NE(text.find("Level " + level + " of wardrobe done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        // The map's rows for wardrobe open this page: it is not among the games without one.
        const std::size_t missing = text.find("no page yet for");
        if (missing != std::string::npos) {
            const std::string line = text.substr(missing, text.find('\n', missing) - missing);
            EXPECT_EQ(line.find("wardrobe"), std::string::npos) << line;
        }

        engine::Log readLog;
        readLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, readLog, clock);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

TEST(WardrobeExe, TheMapsFirstWardrobeRowOpensThePageAndItsFinishIsStored) {
    const std::string log = e2e::TempPath("wardrobe_map.log");
    const std::string prefs = e2e::TempPath("wardrobe_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    {
        // Two levels played: the map's next open row is the first one of wardrobe.
        engine::Log writeLog;
        writeLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, writeLog, clock);
        store.SetInt("OpenLevelsValue", 2);
        store.SetText("OpenLevelsType", "Int");
        for (int level = 0; level < 2; ++level) {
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
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 8u) << text;
    EXPECT_NE(text.find("Level 2 of wardrobe done"), std::string::npos) << text;

    engine::Log readLog;
    readLog.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(prefs, readLog, clock);
    EXPECT_EQ(store.GetInt("LevelFlag2Value"), 1);
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 3);
}

} // namespace
