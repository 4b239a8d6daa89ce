// Runs the real executable on the professions page and lets the auto player follow the hand
// through every difficulty, by drags and by taps; the saved options show the coin and the
// level's flag.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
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
        const e2e::LevelPlay play{"professions", difficulty, 13, "26", 7};
        e2e::ExpectFinished(e2e::PlayLevel(play), play, 12);
    }
}

TEST(ProfessionsExe, TapToPlaceFinishesTheLevelByTapsAlone) {
    const e2e::LevelPlay play{"professions", 1, 13, "34", 11, true};
    const e2e::LevelRun run = e2e::PlayLevel(play);
    e2e::ExpectFinished(run, play, 12);
    EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
}

} // namespace
