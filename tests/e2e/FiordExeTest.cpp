// Runs the real executable on the fiord page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag. From fresh options
// the map hands the fiord rows to this page.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(FiordExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's fiord rows
        std::size_t moves;
        const char* seconds;
    };
    for (const Case c : {Case{1, 10, 12, "24"}, Case{2, 22, 16, "30"}, Case{3, 33, 20, "36"}}) {
        SCOPED_TRACE(c.difficulty);
        const e2e::LevelPlay play{"fiord", c.difficulty, c.level, c.seconds, 13};
        const e2e::LevelRun run = e2e::PlayLevel(play);
        e2e::ExpectFinished(run, play, c.moves);
        EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
        EXPECT_EQ(run.openLevels, 1);
    }
}

TEST(FiordExe, TapToPlaceFinishesTheHardestLevelByTapsAlone) {
    const e2e::LevelPlay play{"fiord", 3, 33, "52", 11, true};
    e2e::ExpectFinished(e2e::PlayLevel(play), play, 20);
}

TEST(FiordExe, FromFreshOptionsTheMapHasAPageForTheFiordRows) { e2e::ExpectMapHasPageFor("fiord"); }

} // namespace
