// Runs the real executable on the professions page and lets the auto player follow the hand
// through every difficulty, by drags and by taps; the saved options show the coin and the
// level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(ProfessionsExe, AutoplayGivesEveryThingToItsWorkerAtEachDifficultyAndStoresTheProgress) {
    // The map has one professions row (level 13); the game is the same at every difficulty.
    for (const int difficulty : {1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        const std::string tag = "professions" + std::to_string(difficulty);
        const std::string log = e2e::TempPath(tag + ".log");
        const std::string prefs = e2e::TempPath(tag + ".db");
        std::remove(log.c_str());
        std::remove(prefs.c_str());
        const e2e::GameRun run =
            e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "26", "--seed", "7", "--game",
                          "professions", "--difficulty", std::to_string(difficulty), "--level", "13",
                          "--autoplay", "--prefs", prefs, "--log", log});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        EXPECT_NE(text.find("Opening the game professions at level 13"), std::string::npos) << text;
        // Every drag the hand shows places one thing: twelve templates, each once.
        EXPECT_EQ(CountOf(text, "autoplay: drag "), 12u) << text;
        EXPECT_NE(text.find("Level 13 of professions done"), std::string::npos) << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;

        const e2e::StoredOptions store(prefs);
        EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
        EXPECT_EQ(store.GetInt("LevelFlag13Value"), 1);
    }
}

TEST(ProfessionsExe, TapToPlaceFinishesTheLevelByTapsAlone) {
    const std::string log = e2e::TempPath("tapprofessions.log");
    const std::string prefs = e2e::TempPath("tapprofessions.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    const e2e::GameRun run =
        e2e::RunGame({"--headless", "--size", "800x480", "--seconds", "34", "--seed", "11", "--game", "professions",
                      "--difficulty", "1", "--level", "13", "--tap-to-place", "--autoplay", "--prefs", prefs,
                      "--log", log});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
    EXPECT_NE(text.find("Level 13 of professions done (drops: 12 by tap, 0 by drag)"), std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    EXPECT_EQ(CountOf(text, "[warning]"), 0u) << text;
}

} // namespace
