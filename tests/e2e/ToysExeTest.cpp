// Runs the real executable on the toys page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using e2e::CountOf;

// Each row runs the game in its own process with its own log and options file. The log is read and
// the options are opened only after RunGame has returned, so the checks see what the finished run
// left behind.
TEST(ToysExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level;
        std::size_t toys;
        // Text rather than a number, because it goes straight into the argument list as the value
        // of --seconds.
        const char* seconds;
    };
    for (const Case c : {Case{1, 0, 9, "24"}, Case{2, 5, 12, "28"}, Case{3, 12, 16, "36"}}) {
        SCOPED_TRACE(c.difficulty);
        const std::string tag = "toys" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        // Files left by an earlier run would spoil the exact checks below: old options could
        // already hold a coin and level flags. When there is no such file std::remove just reports
        // failure, which is ignored.
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "11",
                          "--game", "toys", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--autoplay", "--prefs", prefs, "--log", log});
        // A fatal check: it leaves the whole test, so the remaining difficulties are not run
        // either. The EXPECT checks after it let the loop go on.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game toys at level " + level), std::string::npos) << text;
        // The hand shows only toys at rest in their start places, and every drag places one.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), c.toys) << text;
        EXPECT_NE(text.find("Level " + level + " of toys done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        // The key carries the level number, so the row for level 5 reads "LevelFlag5Value".
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
        // Expected to be 1 in each row, whatever the level's number: finishing level 12 alone also
        // gives 1, not 13.
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
    }
}

// Plays the same levels with the same toy counts as the drag test above, but passes --tap-to-place
// and allows four more seconds a row, for example 28 instead of 24 for level 0.
TEST(ToysExe, InTapModeAutoplayFinishesEveryDifficultyByTapsAlone) {
    struct Case {
        int difficulty;
        int level;
        std::size_t toys;
        const char* seconds;
    };
    for (const Case c : {Case{1, 0, 9, "28"}, Case{2, 5, 12, "32"}, Case{3, 12, 16, "40"}}) {
        SCOPED_TRACE(c.difficulty);
        // A tag of its own keeps these files apart from the drag test's: "toystap1.db" here,
        // "toys1.db" there.
        const std::string tag = "toystap" + std::to_string(c.difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const std::string level = std::to_string(c.level);
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", c.seconds, "--seed", "11",
                          "--game", "toys", "--difficulty", std::to_string(c.difficulty), "--level",
                          level, "--tap-to-place", "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        // Two taps a toy, no finger moved while down: the page saw every drop come by a tap.
        EXPECT_EQ(CountOf(text, "autoplay: taps "), c.toys) << text;
        EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
        // The game's own tally has to agree with the auto player's log lines. For difficulty 2 the
        // text sought is "Level 5 of toys done (drops: 12 by tap, 0 by drag)".
        EXPECT_NE(text.find("Level " + level + " of toys done (drops: " + std::to_string(c.toys) +
                            " by tap, 0 by drag)"),
                  std::string::npos)
            << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("TapToPlaceValue"), 1) << "the flag stores the option";
        EXPECT_EQ(store.GetInt("LevelFlag" + level + "Value"), 1);
    }
}

// The runs share one options file, which is removed only here at the start, so their order
// matters: the first switches tapping on, the second passes no switch and must still tap from what
// was stored, the third switches back to dragging.
TEST(ToysExe, TheStoredModeLastsUntilDragToPlaceSwitchesItOff) {
    const std::string prefs = e2e::TempPath("toysmode.db");
    std::remove(prefs.c_str());
    // Starts the game with the arguments common to the runs and adds the caller's at the end. It
    // checks with EXPECT because gtest's ASSERT macros need a function returning void, and this
    // one returns the run.
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args{"--headless", "--size",     "800x480", "--seconds",
                                      "9",          "--seed",     "11",      "--game",
                                      "toys",       "--autoplay", "--prefs", prefs};
        args.insert(args.end(), extra.begin(), extra.end());
        const e2e::GameRun game = e2e::RunGame(args);
        EXPECT_EQ(game.exitCode, 0) << game.err;
        return game;
    };
    const std::string log = e2e::TempPath("toysmode.log");
    for (const auto& [flags, taps] :
         {std::pair{std::vector<std::string>{"--tap-to-place"}, true},
          std::pair{std::vector<std::string>{}, true},
          std::pair{std::vector<std::string>{"--drag-to-place"}, false}}) {
        // The log is cleared before each run while the options stay, so the counts below belong to
        // this run alone.
        std::remove(log.c_str());
        std::vector<std::string> args = flags;
        args.insert(args.end(), {"--log", log});
        run(args);
        const std::string text = e2e::ReadFile(log);
        // Compares two truth values: tap lines must be present exactly when taps is true, and the
        // next check wants drag lines exactly when it is false.
        EXPECT_EQ(CountOf(text, "autoplay: taps ") > 0, taps) << text;
        EXPECT_EQ(CountOf(text, "autoplay: drag ") > 0, !taps) << text;
    }
    const e2e::GameRun both = e2e::RunGame({"--tap-to-place", "--drag-to-place"});
    EXPECT_EQ(both.exitCode, 2) << "the two switches exclude each other";
}

} // namespace
