// Runs the real executable on the circus page and lets the auto player follow the hand through
// every difficulty; the saved options show the coin and the level's flag. From fresh options
// the map hands the circus rows to this page.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRun.h"
#include "tests/e2e/StoredOptions.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using e2e::CountOf;

TEST(CircusExe, AutoplayFinishesEveryDifficultyThroughRealPointerEventsAndStoresTheProgress) {
    struct Case {
        int difficulty;
        int level; // the map's circus rows
        std::size_t moves;
        const char* seconds;
    };
    for (const Case c : {Case{1, 8, 12, "26"}, Case{2, 20, 18, "34"}, Case{3, 31, 24, "42"}}) {
        SCOPED_TRACE(c.difficulty);
        const e2e::LevelPlay play{"circus", c.difficulty, c.level, c.seconds, 3};
        const e2e::LevelRun run = e2e::PlayLevel(play);
        e2e::ExpectFinished(run, play, c.moves);
        EXPECT_EQ(e2e::CountOf(run.log, "[warning]"), 0u) << run.log;
        EXPECT_EQ(run.openLevels, 1);
    }
}

TEST(CircusExe, TapToPlaceFinishesTheEasiestLevel) {
    const e2e::LevelPlay play{"circus", 1, 8, "30", 4, true};
    e2e::ExpectFinished(e2e::PlayLevel(play), play, 12);
}

TEST(CircusExe, FromFreshOptionsTheMapHasAPageForTheCircusRows) { e2e::ExpectMapHasPageFor("circus"); }

} // namespace
