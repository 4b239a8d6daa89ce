// Runs the real executable on the sandpit page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag. From fresh options
// the map hands the sandpit rows to this page.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(SandpitExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's sandpit rows
        std::size_t moves;
        const char* seconds;
    };
    for (const Case c : {Case{1, 1, 6, "12"}, Case{2, 14, 9, "16"}, Case{3, 26, 12, "20"}}) {
        SCOPED_TRACE(c.difficulty);
        const e2e::LevelPlay play{"sandpit", c.difficulty, c.level, c.seconds, 13};
        const e2e::LevelRun run = e2e::PlayLevel(play);
        e2e::ExpectFinished(run, play, c.moves);
        EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
        EXPECT_EQ(run.openLevels, 1);
    }
}

// Tap to place needs nothing of the page but its drop places: the hardest level by taps alone.
TEST(SandpitExe, TheHardestLevelFinishesByTapsAlone) {
    const e2e::LevelPlay play{"sandpit", 3, 30, "34", 11, true};
    const e2e::LevelRun run = e2e::PlayLevel(play);
    e2e::ExpectFinished(run, play, 12);
    EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
}

TEST(SandpitExe, FromFreshOptionsTheMapHasAPageForTheSandpitRows) { e2e::ExpectMapHasPageFor("sandpit"); }

} // namespace
