/*
 * Plays one level through the real executable and checks the traces it leaves in the log and the
 * stored options. PlayLevel only gathers a LevelRun and judges nothing, so a test can pass it to
 * ExpectFinished and then add checks of its own. ExpectMapHasPageFor stands apart: it starts the
 * game without a level and reads what the map logged.
 */
#include "tests/e2e/LevelRun.h"

#include "tests/e2e/StoredOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace e2e {

LevelRun PlayLevel(const LevelPlay& play) {
    // Monkey at difficulty 3, level 7, with taps gives "monkey3_7_taps". The seed is not part of
    // it, so runs differing only in seed reuse the names, which the removals below allow.
    const std::string tag = play.game + std::to_string(play.difficulty) + "_" + std::to_string(play.level) +
                            (play.taps ? "_taps" : "");
    const std::string log = TempPath(tag + ".log");
    const std::string prefs = TempPath(tag + ".db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    std::vector<std::string> args{"--headless", "--size", "800x480", "--seconds", play.seconds,
                                  "--seed", std::to_string(play.seed), "--game", play.game,
                                  "--difficulty", std::to_string(play.difficulty), "--level",
                                  std::to_string(play.level), "--autoplay", "--prefs", prefs, "--log", log};
    if (play.taps) args.push_back("--tap-to-place");
    LevelRun run;
    run.game = RunGame(args);
    run.log = ReadFile(log);
    const StoredOptions store(prefs);
    // The default -1 tells a key that was never stored from a stored 0.
    run.coins = store.GetInt("CurrencyValue", -1);
    run.levelFlag = store.GetInt("LevelFlag" + std::to_string(play.level) + "Value", -1);
    run.openLevels = store.GetInt("OpenLevelsValue", -1);
    // The log's text is already in the result, so a failed check can still print it.
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    return run;
}

void ExpectFinished(const LevelRun& run, const LevelPlay& play, std::size_t moves) {
    const std::string level = std::to_string(play.level);
    const std::string& text = run.log;
    // This leaves only ExpectFinished; the calling test goes on.
    ASSERT_EQ(run.game.exitCode, 0) << run.game.err;
    EXPECT_NE(text.find("Opening the game " + play.game + " at level " + level), std::string::npos) << text;
    // The hand always shows a move the page takes: one a placed item.
    if (play.taps) {
        EXPECT_EQ(CountOf(text, "autoplay: drag "), 0u) << text;
        // The whole summary must match: 12 moves expect "(drops: 12 by tap, 0 by drag)", so a
        // single drag fails the check.
        EXPECT_NE(text.find("Level " + level + " of " + play.game + " done (drops: " + std::to_string(moves) +
                            " by tap, 0 by drag)"),
                  std::string::npos)
            << text;
    } else {
        EXPECT_EQ(CountOf(text, "autoplay: drag "), moves) << text;
        EXPECT_NE(text.find("Level " + level + " of " + play.game + " done"), std::string::npos) << text;
    }
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    // This holds because PlayLevel removed the options first; coins from an earlier run would add
    // up.
    EXPECT_EQ(run.coins, 1) << "the first finish pays one coin";
    EXPECT_EQ(run.levelFlag, 1);
}

} // namespace e2e

namespace e2e {

void ExpectMapHasPageFor(const std::string& game) {
    const std::string log = TempPath(game + "_map.log");
    const std::string prefs = TempPath(game + "_map.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    ASSERT_EQ(RunGame({"--headless", "--frames", "60", "--prefs", prefs, "--log", log}).exitCode, 0);
    const std::string text = ReadFile(log);
    const auto line = text.find("no page yet for");
    if (line != std::string::npos) {
        // Cut at the line's end, so that the game's name further down the log does not count as
        // missing. If no line break follows, the rest of the text is taken.
        const std::string missing = text.substr(line, text.find('\n', line) - line);
        EXPECT_EQ(missing.find(game), std::string::npos) << missing;
    } else {
        // Without the list of missing pages the log must confirm the map positively, or a run that
        // never built the map would pass.
        EXPECT_NE(text.find("Level map: every level opens its own game's page"), std::string::npos)
            << "the map was built and found every page: " << text;
    }
    std::remove(log.c_str());
    std::remove(prefs.c_str());
}

} // namespace e2e
