// Runs the real executable on the test mini-game and lets the auto player follow the hand.
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Checks the auto player on the small test game from the log and, for the finished level, the
// saved options. One test plays a level through to its celebration; the other shows that without
// --autoplay the level stays unfinished, and that an unknown game name is reported in the log.
// Each log is removed before a run, so the text found comes from that run.
int RunExe(const std::vector<std::string>& args) { return e2e::RunGame(args).exitCode; }
std::string Temp(const std::string& name) { return e2e::TempPath(name); }
std::string ReadText(const std::string& path) { return e2e::ReadFile(path); }

using e2e::CountOf;

TEST(AutoplayExe, FollowingTheHandFinishesTheTestLevelThroughRealPointerEvents) {
    const std::string log = Temp("autoplay.log");
    const std::string prefs = Temp("autoplay.db");
    std::remove(log.c_str());
    std::remove(prefs.c_str());
    ASSERT_EQ(
        RunExe({"--headless", "--seconds", "20", "--seed", "7", "--game", "test", "--difficulty",
                "2", "--level", "4", "--autoplay", "--prefs", prefs, "--log", log}),
        0);
    const std::string text = ReadText(log);
    EXPECT_NE(text.find("Opening the game test at level 4, difficulty 2"), std::string::npos)
        << text;
    EXPECT_EQ(CountOf(text, "autoplay: drag "), 3u) << text;
    EXPECT_NE(text.find("Level 4 of test done"), std::string::npos) << text;
    EXPECT_NE(text.find("Level finish: the mascot rides \""), std::string::npos)
        << "after the delay the celebration rides\n"
        << text;

    const e2e::StoredOptions store(prefs);
    EXPECT_EQ(store.GetInt("CurrencyValue"), 1) << "the first finish pays one coin";
    // The options began empty, so one finish leaves 1 here, although the level played was number
    // 4.
    EXPECT_EQ(store.GetInt("OpenLevelsValue"), 1);
}

TEST(AutoplayExe, WithoutTheAutoPlayerNothingIsPlayedAndAnUnknownGameIsLogged) {
    const std::string log = Temp("noplay.log");
    std::remove(log.c_str());
    ASSERT_EQ(RunExe({"--headless", "--seconds", "8", "--game", "test", "--log", log}), 0);
    std::string text = ReadText(log);
    EXPECT_NE(text.find("Opening the game test"), std::string::npos) << text;
    // The word is searched for in the whole log, so any message containing "done" fails this test,
    // not just a level's finish.
    EXPECT_EQ(text.find("done"), std::string::npos) << text;

    // The second run uses the same path, so the first run's text has to go.
    std::remove(log.c_str());
    // An unknown game still exits with 0; the log line is what tells the two cases apart.
    ASSERT_EQ(RunExe({"--headless", "--seconds", "3", "--game", "nosuch", "--log", log}), 0);
    text = ReadText(log);
    EXPECT_NE(text.find("No game named \"nosuch\""), std::string::npos) << text;
}

} // namespace
