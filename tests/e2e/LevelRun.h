#pragma once

#include "tests/e2e/GameProcess.h"

#include <cstddef>
#include <string>

namespace e2e {

// One level of a mini-game played by the auto player through the real executable, opened
// directly (--game) at 800x480 from fresh options.
struct LevelPlay {
    std::string game;
    int difficulty = 1;
    int level = 0;
    std::string seconds = "30";
    int seed = 1;
    bool taps = false; // --tap-to-place: every item lifted and placed by taps
};

// What the run left: its exit, its log and the progress it stored.
struct LevelRun {
    GameRun game;
    std::string log;
    int coins = -1;
    int levelFlag = -1;
    int openLevels = -1;
};

LevelRun PlayLevel(const LevelPlay& play);

// The checks every level the auto player finished passes: the page opened at the level, `moves`
// drags (or, with taps, no drag and `moves` drops by tap), the level done, no error line, and
// the first finish's coin and flag stored.
void ExpectFinished(const LevelRun& run, const LevelPlay& play, std::size_t moves);

} // namespace e2e

namespace e2e {

// From fresh options the map's log line of games without a page does not name `game`.
void ExpectMapHasPageFor(const std::string& game);

} // namespace e2e
