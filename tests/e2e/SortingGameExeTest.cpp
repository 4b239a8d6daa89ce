// Runs the real executable and checks what a user sees: exit codes, messages, the log.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using e2e::ReadFile;
using e2e::RunGame;
using e2e::TempPath;
using e2e::WriteTemp;

TEST(SortingGameExe, HeadlessRunsTheAskedFramesAndExits) {
    const e2e::GameRun r = RunGame({"--headless", "--frames", "120"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The closing line names both the frame count and the reason for stopping, so a run that ended
    // at 120 frames for another reason would fail. It is read from stderr, while the bench and
    // help texts are read from stdout.
    EXPECT_NE(r.err.find("stopped after 120 frames (frame limit)"), std::string::npos) << r.err;
}

TEST(SortingGameExe, HeadlessSecondsAreSimulatedFrames) {
    // Simulated time advances 60 frames a second whatever the machine's speed, so 1.5 s is 1.5 x
    // 60 = 90 frames.
    const e2e::GameRun r = RunGame({"--headless", "--seconds", "1.5", "--size", "640x480", "--bench"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("stopped after 90 frames (time limit)"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("bench: 90 frames; update median"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("peak memory"), std::string::npos) << r.out;
}

TEST(SortingGameExe, BenchReportsPercentilesSlowFramesAndTheFirstFrame) {
    // Taken before the process is launched, so the measured wall time covers its whole life and
    // can serve as an upper limit for the first frame's time.
    const auto started = std::chrono::steady_clock::now();
    const e2e::GameRun r = RunGame({"--headless", "--frames", "30", "--size", "640x480", "--bench"});
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto at = r.out.find("bench: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    unsigned frames = 0, slow = 0;
    double upMedian = 0, upP99 = 0, upWorst = 0, drawMedian = 0, drawP99 = 0, drawWorst = 0;
    double frameP99 = 0, frameWorst = 0, slowMs = 0, first = 0, peak = 0;
    // sscanf returns how many fields it converted and stops at the first mismatch. 13 therefore
    // means that the line's wording matched up to the last number, the peak memory. The check is
    // an ASSERT because unread fields would keep their zeros and make the comparisons below
    // meaningless.
    ASSERT_EQ(std::sscanf(r.out.c_str() + at,
                          "bench: %u frames; update median %lf ms, p99 %lf ms, worst %lf ms; render median %lf ms, "
                          "p99 %lf ms, worst %lf ms; frame p99 %lf ms, worst %lf ms, %u over %lf ms; "
                          "first frame %lf s; peak memory %lf MB",
                          &frames, &upMedian, &upP99, &upWorst, &drawMedian, &drawP99, &drawWorst, &frameP99,
                          &frameWorst, &slow, &slowMs, &first, &peak),
              13)
        << r.out;
    EXPECT_EQ(frames, 30u);
    // Orders that hold for any machine: median <= p99 <= worst, a whole frame is at least
    // its longest part, slow frames are counted against 50 ms and are no more than all.
    EXPECT_LE(upMedian, upP99);
    EXPECT_LE(upP99, upWorst);
    EXPECT_LE(drawMedian, drawP99);
    EXPECT_LE(drawP99, drawWorst);
    // The small allowance is for figures that were rounded when printed: the worst frame may read
    // a hair below its own longest part.
    EXPECT_GE(frameWorst + 1e-3, std::max(upWorst, drawWorst));
    EXPECT_LE(frameP99, frameWorst);
    EXPECT_EQ(slowMs, 50.0);
    EXPECT_LE(slow, frames);
    // Checked in both directions: a worst frame above 50 ms must have been counted as slow, and a
    // count above zero needs such a frame.
    EXPECT_EQ(slow > 0, frameWorst > 50.0);
    // The first frame comes after the process started and before it ended.
    EXPECT_GT(first, 0.0);
    EXPECT_LT(first, wall + 0.011); // the kernel keeps the start in 10 ms ticks
    EXPECT_GT(peak, 1.0);
}

TEST(SortingGameExe, ScriptedQuitEndsTheRunEarly) {
    const std::string script = WriteTemp("sorting_game_quit.txt", "# leave after half a second\n"
                                                                  "at 0.2 tap finger 0 100 100\n"
                                                                  "at 0.5 quit\n");
    // The limit of 600 frames lies far beyond the scripted quit, so only the quit can end the run
    // as early as expected.
    const e2e::GameRun r = RunGame({"--headless", "--frames", "600", "--script", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // at 0.5 s is the 31st frame; the quit takes effect at the end of it
    EXPECT_NE(r.err.find("stopped after 31 frames (quit)"), std::string::npos) << r.err;
}

TEST(SortingGameExe, EscapeOnTheStartMenuQuitsAndTheLogFileGetsIt) {
    const std::string script =
        WriteTemp("sorting_game_escape.txt", "at 0 resize 800 600\nat 0.1 key escape\n");
    const std::string logPath = TempPath("sorting_game.log");
    // The log is removed first so that the lines found below can come only from this run.
    std::remove(logPath.c_str());
    const e2e::GameRun r =
        RunGame({"--headless", "--frames", "600", "--script", script, "--log", logPath});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(logPath);
    EXPECT_NE(log.find("[info] quit\n"), std::string::npos) << log;
    // The first frame is at time 0, so the key at 0.1 s falls on frame 0.1 x 60 + 1 = 7, and the
    // run ends with that frame.
    EXPECT_NE(log.find("stopped after 7 frames (quit)"), std::string::npos) << log;
}

TEST(SortingGameExe, HelpPrintsUsage) {
    const e2e::GameRun r = RunGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--size", "--fullscreen", "--headless", "--frames", "--seconds",
                             "--script", "--log", "--bench"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

// One rejected command line. The message is a part of the expected text, not all of it, so a row
// can check just the flag's name or the whole sentence.
struct BadCommandLine {
    std::vector<std::string> args;
    const char* message; // expected on stderr
};

// GoogleTest finds this printer through the type's namespace, so it has to stay beside
// BadCommandLine. With it a failing case shows its arguments instead of the raw bytes of the
// struct.
void PrintTo(const BadCommandLine& c, std::ostream* os) {
    for (const auto& a : c.args)
        *os << a << ' ';
}

class SortingGameBadCommandLine : public testing::TestWithParam<BadCommandLine> {};

// Exit code 2 stands for a refused command line or script, as opposed to the 0 of a normal run.
TEST_P(SortingGameBadCommandLine, ExitsTwoWithAMessage) {
    const e2e::GameRun r = RunGame(GetParam().args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// The rows cover malformed values, values out of range, flags that need or exclude another flag,
// and unusable files. 1e8 is a well-formed number and fails only for exceeding 10000000. /dev/zero
// never ends, so that row passes only if the read stops at the size limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingGameBadCommandLine,
    testing::Values(
        BadCommandLine{{"--headless", "--bogus"}, "--bogus"},
        BadCommandLine{{"--headless", "--size", "0x100"}, "--size: expected two whole numbers"},
        BadCommandLine{{"--headless", "--size", "1280"}, "--size: expected two whole numbers"},
        BadCommandLine{{"--headless", "--size", "99999x100"}, "--size: expected two whole numbers"},
        BadCommandLine{{"--headless", "--frames"}, "--frames"},
        BadCommandLine{{"--headless", "--frames", "ten"}, "--frames: expected a whole number of frames, got \"ten\""},
        BadCommandLine{{"--headless", "--frames", "0"}, "--frames: expected from 1 to 1000000000 frames, got 0"},
        BadCommandLine{{"--headless", "--seconds", "-1"},
                       "--seconds: expected a number of seconds above 0 and at most 10000000"},
        BadCommandLine{{"--headless", "--seconds", "1e8"}, "at most 10000000, got \"1e8\""},
        BadCommandLine{{"--headless", "--prefs", ""}, "--prefs: expected a file name, got an empty one"},
        BadCommandLine{{"--headless", "--difficulty", "2"}, "--difficulty requires --game"},
        BadCommandLine{{"--headless", "--level", "3"}, "--level requires --game"},
        BadCommandLine{{"--headless", "--gallery", "--boxes"}, "excludes"},
        BadCommandLine{{"--headless", "--game", "toys", "--preview-ride", "bike"}, "excludes"},
        BadCommandLine{{"--headless", "--popup", "hats", "--gallery"}, "excludes"},
        BadCommandLine{{"--headless", "--preview-skeleton", "../x"}, "\"../x\" is not an asset name"},
        BadCommandLine{{"--headless", "--preview-clip", "Hand/hand_press"}, "is not an asset name"},
        BadCommandLine{{"--headless", "--assets", "/nonexistent"}, "\"/nonexistent\" holds no Resources folder"},
        BadCommandLine{{"--headless", "--script", "/dev/zero"}, "the script /dev/zero is larger than 1024 KB"},
        BadCommandLine{{"--headless", "--script", "/tmp"}, "the script /tmp is a folder, not a file"},
        BadCommandLine{{"--headless", "--script", "/nonexistent/moves.txt"},
                       "cannot read the script /nonexistent/moves.txt"}));

TEST(SortingGameExe, BadScriptExitsTwoNamingTheLine) {
    const std::string script =
        WriteTemp("sorting_game_bad.txt", "at 0 tap finger 0 1 1\nat 1 wiggle\n");
    // Ten frames last about 0.17 s, so the bad command at 1 s would never come due. The exit code
    // 2 shows that the whole script is checked, not just the commands that get played.
    const e2e::GameRun r = RunGame({"--headless", "--frames", "10", "--script", script});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(script + " line 2: unknown command \"wiggle\""), std::string::npos)
        << r.err;
}

// One press comes from the mouse and one from a finger, and both fall within the 60 frames, the
// later one on frame 31.
TEST(SortingGameExe, DemoPlaysAClickSoundOnEveryPress) {
    const std::string script = WriteTemp("sorting_game_clicks.txt",
                                         "at 0.1 tap mouse 100 100\nat 0.5 tap finger 0 200 200\n");
    const e2e::GameRun r = RunGame({"--headless", "--boxes", "--frames", "60", "--script", script});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::size_t clicks = 0;
    // Only the common start of the clip names is matched, so it does not matter which click clip
    // was played. Each search resumes one character past the last hit, which keeps the same line
    // from being counted twice.
    for (std::size_t at = r.err.find("click sound: button_click_"); at != std::string::npos;
         at = r.err.find("click sound: button_click_", at + 1))
        ++clicks;
    EXPECT_EQ(clicks, 2u) << r.err;
}

// With the bytes loader the shared buttons and the burst are cut from the two shipped sheets by
// their texts, so a broken text or a sheet that lacks a picture fails here.
TEST(SortingGameExe, WithTheBytesLoaderTheButtonsAndTheBurstAreDrawnFromTheShippedSheets) {
    struct Run {
        std::string log;
        int green = -1;
    };
    // Both runs share the size, seed and frame count and differ only in the loader, which makes
    // their last frames comparable. Each name gives its run an options file, log and screenshot of
    // its own.
    auto run = [](const std::string& name, const std::string& loadType) {
        const std::string png = TempPath(name + ".png");
        const std::string log = TempPath(name + ".log");
        std::remove(log.c_str());
        const e2e::GameRun r =
            RunGame({"--headless", "--size", "1920x1080", "--seed", "1", "--frames", "240",
                     "--load-type", loadType, "--prefs", TempPath(name + ".db"), "--screenshot",
                     png, "--log", log});
        // An ASSERT cannot be used here, because it returns without a value and this lambda
        // returns a Run.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The pixels are counted before the screenshot is deleted on the next line.
        Run seen{e2e::ReadFile(log), e2e::CountColour(png, 0x5cc15a)}; // the green buttons' face
        std::remove(png.c_str());
        return seen;
    };
    const Run bytes = run("bytes_menu", "bytes");
    const Run plain = run("default_menu", "default");
    for (const char* line :
         {"the ButtonsAtlas pictures are drawn from the sheet Art/Buttons/ButtonsAtlas (20 sprites)",
          "the correct_burst pictures are drawn from the sheet Varnel Resources/Correct Answer/"
          "particle_correct (3 sprites)"})
        EXPECT_NE(bytes.log.find(line), std::string::npos) << bytes.log;
    // Finding the two sheet lines is not enough: a picture that failed to load would be reported
    // as an error or a warning, so the log must hold neither.
    EXPECT_EQ(bytes.log.find("[error]"), std::string::npos) << bytes.log;
    EXPECT_EQ(bytes.log.find("[warning]"), std::string::npos) << bytes.log;
    // The play, music and sound buttons look as they do when drawn from their own pictures.
    EXPECT_GT(plain.green, 30000);
    // The tolerance is a twentieth of the plain count, or 5 percent: for 40000 green pixels the
    // other run may differ by 2000.
    EXPECT_NEAR(bytes.green, plain.green, plain.green / 20);
}

TEST(SortingGameExe, TheStreamingLoaderWithoutAHelperOpensNoArchiveAndSaysSo) {
    // The archive loader needs a helper in the scene to open archives; the game has none.
    const e2e::GameRun bad = RunGame({"--headless", "--frames", "5", "--load-type", "streaming", "--prefs", TempPath("s.db")});
    // The missing helper is reported but is not fatal: the game still runs its five frames and
    // exits with 0.
    EXPECT_EQ(bad.exitCode, 0) << bad.err;
    EXPECT_NE(bad.err.find("Can't find StreamingAssetsHelper."), std::string::npos) << bad.err;
}

TEST(SortingGameExe, EveryRunCountsALaunchInTheOptionsFile) {
    const std::string prefs = TempPath("launches.db");
    // The count is kept in this file, so one left by an earlier test run would raise the total
    // above 2.
    std::remove(prefs.c_str());
    // Two separate processes share the file, so the second has to read what the first one saved
    // and add to it. A launch that was counted only in memory would leave 1.
    for (int run = 0; run < 2; ++run) {
        const e2e::GameRun r = RunGame({"--headless", "--frames", "5", "--prefs", prefs});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    engine::Log log;
    log.SetEcho(false);
    engine::SystemClock clock;
    // Opened only after both processes have exited, so it reads what they left on disk.
    engine::SqliteKeyValueStore store(prefs, log, clock);
    EXPECT_EQ(store.GetInt("LaunchCountValue"), 2);
    // An option is stored as two keys, its value and the name of its type, and both have to be
    // there.
    EXPECT_EQ(store.GetText("LaunchCountType"), "Int");
}

} // namespace
