// Runs the real executable on the monkey page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(MonkeyExe, AutoplayPlacesEveryObjectAtEachDifficultyAndStoresTheProgress) {
    // The map has one monkey row (level 7); the game is the same at every difficulty: twelve templates, each once.
    for (const int difficulty : {1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        const e2e::LevelPlay play{"monkey", difficulty, 7, "30", 7};
        e2e::ExpectFinished(e2e::PlayLevel(play), play, 12);
    }
}

// Tap to place: a tap lifts the object, a tap on its monkey gives it there; no drag at all.
TEST(MonkeyExe, AutoplayInTapToPlaceGivesEveryObjectByTapsAlone) {
    const e2e::LevelPlay play{"monkey", 3, 7, "30", 11, true};
    const e2e::LevelRun run = e2e::PlayLevel(play);
    e2e::ExpectFinished(run, play, 12);
    EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
}

} // namespace
