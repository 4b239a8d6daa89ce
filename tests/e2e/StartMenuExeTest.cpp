// The start menu through the real executable: its music and play button, the child-locked
// rate button and its popup, checked by the log, the recorded sound and screenshot colours.
#include "tests/e2e/GameProcess.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::ReadFile;
using e2e::TempPath;
using e2e::WriteTemp;

using e2e::CountColour;

constexpr unsigned Ribbon =
    0xef4f43; // the title's ribbon, seen only on the start menu without a veil
constexpr unsigned Card = 0xfff7e8;     // the rate-us card's face
constexpr unsigned MapFloor = 0xd9a066; // the floor of the level map's first room

struct Shot {
    int ribbon = -1;
    int card = -1;
    int map = -1;
    std::string log;
};

// A 1920 x 1080 run of the script for that many frames, seen in its last frame.
Shot ShotAfter(const std::string& name, const std::string& script, int frames) {
    const std::string scriptPath = WriteTemp(name + ".txt", script);
    const std::string png = TempPath(name + ".png");
    const std::string log = TempPath(name + ".log");
    std::remove(log.c_str());
    const e2e::GameRun r =
        e2e::RunGame({"--headless", "--size", "1920x1080", "--seed", "1", "--prefs",
                      TempPath(name + ".db"), "--frames", std::to_string(frames), "--script",
                      scriptPath, "--screenshot", png, "--log", log});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Shot shot{CountColour(png, Ribbon), CountColour(png, Card), CountColour(png, MapFloor),
              ReadFile(log)};
    std::remove(png.c_str());
    std::remove(TempPath(name + ".db").c_str());
    return shot;
}

// The play button: 40 layout units below the centre, at scale 0.75 for 1920 x 1080.
constexpr const char* TapPlay = "at 3.5 tap finger 0 960 510\n";
// The rate button in the upper-right corner.
constexpr const char* HoldRate = "at 3.5 finger down 0 1814 974\nat 6.0 finger up 0 1814 974\n";

TEST(StartMenuExe, ThePlayButtonLeadsToTheLevelMap) {
    const Shot menu = ShotAfter("menu_idle", "", 240);
    const Shot played = ShotAfter("menu_play", TapPlay, 300);
    EXPECT_GT(menu.ribbon, 50000) << "the title is shown";
    EXPECT_LT(menu.map, 1000);
    EXPECT_LT(played.ribbon, 5000) << "the start menu is gone";
    EXPECT_GT(played.map, 100000) << "the level map is shown";
}

TEST(StartMenuExe, TheRateButtonOpensItsPopupOnlyAfterASteadyHoldAndTheCardTakesTheTaps) {
    const Shot shortHold = ShotAfter(
        "rate_short", "at 3.5 finger down 0 1814 974\nat 5.3 finger up 0 1814 974\n", 420);
    const Shot open = ShotAfter("rate_open", HoldRate, 420);
    // Where the play button lies under the card: the popup takes the tap, so later (right of
    // centre low on the card) brings back the start menu rather than the level map.
    const Shot tapBehind = ShotAfter(
        "rate_behind",
        std::string(HoldRate) + "at 7.0 tap finger 0 960 510\nat 8.0 tap finger 0 1102 240\n", 600);
    EXPECT_LT(shortHold.card, 1000) << "let go after 1.8 s: no popup";
    EXPECT_GT(shortHold.ribbon, 50000);
    // The card is 900 x 600 pixels; the stars and the mascot cover part of its face.
    EXPECT_GT(open.card, 250000);
    EXPECT_GT(tapBehind.ribbon, 50000)
        << "a tap on the card does not reach the play button behind it";
    EXPECT_LT(tapBehind.card, 1000) << "later slides the popup away";
}

// The lock is for one steady finger: a second hand or a palm never opens the grown-up popup.
TEST(StartMenuExe, AnotherFingerDownAnywhereKeepsTheRatePopupClosed) {
    // A hold would open it at 5.5 s.
    std::string resting = "at 3.5 finger down 0 1814 974\nat 6.0 finger up 0 1814 974\n";
    for (int i = 0; i < 8; ++i)
        resting += "at " + std::to_string(3.8 + 0.3 * i) + " tap finger 1 400 600\n";
    // Five fingers, one of them on the button.
    std::string palm;
    const int fingers[5][2] = {{1814, 974}, {1750, 930}, {1770, 880}, {1830, 870}, {1880, 900}};
    for (int f = 0; f < 5; ++f)
        palm += "at 3.5 finger down " + std::to_string(f) + " " + std::to_string(fingers[f][0]) +
                " " + std::to_string(fingers[f][1]) + "\nat 6.0 finger up " + std::to_string(f) +
                " " + std::to_string(fingers[f][0]) + " " + std::to_string(fingers[f][1]) + "\n";
    const std::string restingFirst = "at 3.3 finger down 1 400 600\nat 3.5 finger down 0 1814 974\n"
                                     "at 3.7 finger up 1 400 600\nat 6.0 finger up 0 1814 974\n";
    struct Case {
        const char* name;
        std::string script;
    };
    for (const Case& c : {Case{"rate_resting", resting}, Case{"rate_palm", palm},
                          Case{"rate_resting_first", restingFirst}}) {
        const Shot shot = ShotAfter(c.name, c.script, 420);
        EXPECT_LT(shot.card, 1000) << c.name << ": no popup";
        EXPECT_GT(shot.ribbon, 50000) << c.name << ": the start menu stays";
    }
    // A lone steady hold still opens it: the rate_open shot above, at the same frame.
}

using e2e::CountOf;

// The yes button, left of centre low on the card.
TEST(StartMenuExe, TheRatePopupsYesAsksTheBridgeToRateOnlyAfterASteadyTwoSecondHold) {
    const std::string rate = "EditorNativePlugin.RateThisApp";
    // A tap, then a hold let go after 1.8 s.
    const Shot tooShort = ShotAfter(
        "rate_yes_short",
        std::string(HoldRate) + "at 7.0 tap finger 0 817 240\n"
                                "at 7.5 finger down 0 817 240\nat 9.3 finger up 0 817 240\n",
        600);
    const Shot held = ShotAfter(
        "rate_yes_held",
        std::string(HoldRate) + "at 7.0 finger down 0 817 240\nat 9.5 finger up 0 817 240\n", 660);
    EXPECT_EQ(CountOf(tooShort.log, rate), 0u) << tooShort.log;
    EXPECT_GT(tooShort.card, 250000) << "the popup stays open";
    EXPECT_EQ(CountOf(held.log, rate), 1u) << held.log;
    EXPECT_LT(held.card, 1000) << "the popup closes after asking";
}

// What the silent device heard, by kind and clip prefix: "<time> <kind> <object> <clip> ...".
std::vector<std::string> AudioLines(const std::string& record, const std::string& kind,
                                    const std::string& clip) {
    std::vector<std::string> found;
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string time, k, owner, c;
        fields >> time >> k >> owner >> c;
        if (k == kind && c.rfind(clip, 0) == 0) found.push_back(line);
    }
    return found;
}

TEST(StartMenuExe, TheMenuMusicPlaysAndThePlayButtonClicks) {
    const std::string script = WriteTemp("menu_music.txt", TapPlay);
    const std::string record = TempPath("menu_audio.txt");
    std::remove(record.c_str());
    const e2e::GameRun r =
        e2e::RunGame({"--headless", "--size", "1920x1080", "--frames", "300", "--script", script,
                      "--audio-record", record, "--prefs", TempPath("menu_music.db")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string heard = ReadFile(record);
    const auto music = AudioLines(heard, "Started", "menu_music");
    ASSERT_EQ(music.size(), 1u) << heard;
    // The player's fade to 0.5 from its creation on is done by the time the page shows.
    EXPECT_NE(music[0].find("Application menu_music volume=0.5 loop=1"), std::string::npos)
        << "the media player's looping music source, on the application object: " << music[0];
    const auto clicks = AudioLines(heard, "Started", "button_click_");
    ASSERT_EQ(clicks.size(), 1u) << heard;
    EXPECT_GE(std::stod(clicks[0]), 3.5) << "heard when the button was pressed";
    EXPECT_TRUE(AudioLines(heard, "Stopped", "menu_music").empty())
        << "the next page keeps the music playing";
}

} // namespace

namespace {

TEST(StartMenuExe, AutoplayTapsPlayOnTheStartMenuAndGoesOnOnTheMap) {
    const std::string log = TempPath("menu_autoplay.log");
    std::remove(log.c_str());
    const e2e::GameRun r =
        e2e::RunGame({"--headless", "--seconds", "12", "--seed", "3", "--autoplay", "--prefs",
                      TempPath("menu_autoplay.db"), "--log", log});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = ReadFile(log);
    const auto play = text.find("autoplay: tap play at (640, 340)");
    const auto map = text.find("autoplay: map tap 1 ");
    ASSERT_NE(play, std::string::npos) << text;
    ASSERT_NE(map, std::string::npos)
        << "the map's hand is followed after the start menu: " << text;
    EXPECT_LT(play, map);
    EXPECT_EQ(text.find("autoplay: tap play", play + 1), std::string::npos)
        << "play is tapped once";
}

} // namespace
