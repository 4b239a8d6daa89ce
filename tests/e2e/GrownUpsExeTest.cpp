// The grown-ups' corner through the real executable at 1920 x 1080: the start menu's gear
// opens it only after a steady hold, its music slider changes the stored volume and what is
// heard, and "start again" (held once more) clears the progress and nothing else.
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/StoredOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using e2e::ReadFile;
using e2e::TempPath;
using e2e::WriteTemp;

constexpr unsigned Backdrop = 0xe9e2fb; // the grown-ups' page around its panel
constexpr unsigned Ribbon = 0xef4f43;   // the start menu's title ribbon
constexpr unsigned MapFloor = 0xd9a066; // the floor of the level map's first room
constexpr unsigned OffPlate = 0xff9a2e; // a start-menu switch's plate when off (green when on)

// The gear, third in the upper-left corner; held 2.5 s it opens the page by 6 s.
constexpr const char* HoldGear = "at 3.5 finger down 0 473 976\nat 6.0 finger up 0 473 976\n";
// The music volume's slider: its track runs from x 903 to 1516 at y 836 (screen pixels).
constexpr const char* MusicDown = "at 7.0 drag finger 0 from 1500 836 to 1000 836 over 0.4\n";
// Scrolled to the end of the list, "start again" is the last row.
constexpr const char* ScrollDown = "at 7.0 drag finger 0 from 400 150 to 400 1000 over 0.5\n";
constexpr const char* HoldStartAgain = "at 8.0 finger down 0 1000 120\nat 10.5 finger up 0 1000 120\n";
// Back to the start menu (the corner button), then play: the level map.
constexpr const char* BackAndPlay = "at 11.5 tap finger 0 105 976\nat 13.0 tap finger 0 960 510\n";

struct Outcome {
    int backdrop = -1;
    int ribbon = -1;
    int map = -1;
    int offPlate = -1;
    std::string log;
    std::string heard;
};

Outcome RunScript(const std::string& name, const std::string& script, int frames, const std::string& prefs) {
    const std::string png = TempPath(name + ".png");
    const std::string log = TempPath(name + ".log");
    const std::string record = TempPath(name + ".audio");
    std::remove(log.c_str());
    std::remove(record.c_str());
    const e2e::GameRun r = e2e::RunGame({"--headless", "--size", "1920x1080", "--seed", "1", "--prefs", prefs, "--frames",
                                         std::to_string(frames), "--script", WriteTemp(name + ".txt", script),
                                         "--screenshot", png, "--log", log, "--audio-record", record});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Outcome run{e2e::CountColour(png, Backdrop), e2e::CountColour(png, Ribbon), e2e::CountColour(png, MapFloor),
                e2e::CountColour(png, OffPlate), ReadFile(log), ReadFile(record)};
    if (!::testing::Test::HasFailure()) std::remove(png.c_str());
    return run;
}

std::string FreshPrefs(const std::string& name) {
    const std::string prefs = TempPath(name + ".db");
    std::remove(prefs.c_str());
    return prefs;
}

// The volumes of the menu music's source, in the order they were set.
std::vector<float> MusicVolumes(const std::string& heard) {
    std::vector<float> volumes;
    std::istringstream lines(heard);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string time, kind, owner, clip, volume;
        fields >> time >> kind >> owner >> clip >> volume;
        if ((kind == "Volume" || kind == "Started") && clip == "menu_music" && volume.rfind("volume=", 0) == 0)
            volumes.push_back(std::stof(volume.substr(7)));
    }
    return volumes;
}

TEST(GrownUpsExe, OnlyASteadyHoldOnTheGearOpensThePage) {
    std::string palm;
    const int fingers[5][2] = {{473, 976}, {420, 930}, {440, 880}, {500, 870}, {540, 910}};
    for (int f = 0; f < 5; ++f) {
        const std::string at = std::to_string(f) + " " + std::to_string(fingers[f][0]) + " " + std::to_string(fingers[f][1]);
        palm += "at 3.5 finger down " + at + "\nat 6.0 finger up " + at + "\n";
    }
    const struct {
        const char* name;
        std::string script;
    } refused[] = {
        {"gear_tap", "at 3.5 tap finger 0 473 976\n"},
        {"gear_short", "at 3.5 finger down 0 473 976\nat 5.3 finger up 0 473 976\n"},
        {"gear_palm", palm},
    };
    for (const auto& c : refused) {
        const Outcome run = RunScript(c.name, c.script, 420, FreshPrefs(c.name));
        EXPECT_LT(run.backdrop, 1000) << c.name << ": the grown-ups' page stays closed";
        EXPECT_GT(run.ribbon, 30000) << c.name << ": the start menu stays (the balloon may still cover a part)";
    }
    const Outcome open = RunScript("gear_hold", HoldGear, 420, FreshPrefs("gear_hold"));
    EXPECT_GT(open.backdrop, 100000) << "a steady hold of 2 s opens the page";
    EXPECT_LT(open.ribbon, 1000);
}

TEST(GrownUpsExe, TheMusicSliderStoresTheVolumeAndTheMusicIsHeardQuieter) {
    const std::string prefs = FreshPrefs("gear_music");
    const Outcome run = RunScript("gear_music", std::string(HoldGear) + MusicDown, 540, prefs);
    const float stored = e2e::StoredOptions(prefs).GetFloat("MusicVolumeValue", -1);
    // Let go a sixth of the way along the track.
    EXPECT_NEAR(stored, 0.16f, 0.04f);
    const std::vector<float> volumes = MusicVolumes(run.heard);
    ASSERT_FALSE(volumes.empty()) << run.heard;
    EXPECT_FLOAT_EQ(volumes.front(), 0.5f) << "the music starts at its full 0.5";
    EXPECT_NEAR(volumes.back(), 0.5f * stored, 0.01f) << "and is heard at the stored share of it";

    // A new run keeps the volume from its first note.
    const Outcome again = RunScript("gear_music_again", "", 200, prefs);
    const std::vector<float> later = MusicVolumes(again.heard);
    ASSERT_FALSE(later.empty()) << again.heard;
    EXPECT_NEAR(later.front(), 0.5f * stored, 0.01f);
    EXPECT_NEAR(e2e::StoredOptions(prefs).GetFloat("MusicVolumeValue", -1), stored, 1e-6f);
}

// A child's progress after some play, and the grown-ups' settings.
void Seed(const std::string& prefs) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(prefs, log, clock);
    auto number = [&](const std::string& key, int value) {
        store.SetInt(key + "Value", value);
        store.SetText(key + "Type", "Int");
    };
    auto flag = [&](const std::string& key, bool value) {
        store.SetInt(key + "Value", value ? 1 : 0);
        store.SetText(key + "Type", "Boolean");
    };
    number("Currency", 7);
    number("EarnedCurrency", 9);
    number("OpenLevels", 5);
    number("PrevOpenLevel", 5);
    number("PlimoMapIndex", 4);
    number("Hat", 2);
    number("HatProgress", 1);
    number("SortMasterLevel", 1);
    for (int level = 0; level < 5; ++level) flag("LevelFlag" + std::to_string(level), true);
    flag("Gift0", true);
    flag("TapToPlace", true);
    store.SetFloat("SoundVolumeValue", 0.25f);
    store.SetText("SoundVolumeType", "Float");
}

TEST(GrownUpsExe, StartAgainNeedsItsOwnHoldAndClearsOnlyTheProgress) {
    const std::string prefs = FreshPrefs("gear_again");
    RunScript("gear_again_first", "", 60, prefs); // the first launch
    Seed(prefs);
    const std::string firstLaunch = e2e::StoredOptions(prefs).GetText("FirstLaunchValue");
    ASSERT_FALSE(firstLaunch.empty());

    // A short hold on "start again" keeps everything.
    RunScript("gear_again_short", std::string(HoldGear) + ScrollDown + "at 8.0 finger down 0 1000 120\nat 9.5 finger up 0 1000 120\n",
              620, prefs);
    EXPECT_EQ(e2e::StoredOptions(prefs).GetInt("CurrencyValue"), 7);
    EXPECT_EQ(e2e::StoredOptions(prefs).GetInt("OpenLevelsValue"), 5);

    const Outcome run = RunScript("gear_again", std::string(HoldGear) + ScrollDown + HoldStartAgain + BackAndPlay, 900, prefs);
    EXPECT_NE(run.log.find("Grown-ups: the progress starts again"), std::string::npos) << run.log;
    const e2e::StoredOptions stored(prefs);
    for (const char* key : {"CurrencyValue", "EarnedCurrencyValue", "OpenLevelsValue", "PrevOpenLevelValue", "HatValue",
                            "HatProgressValue", "SortMasterLevelValue", "LevelFlag0Value", "LevelFlag4Value", "Gift0Value"})
        EXPECT_EQ(stored.GetInt(key, -1), 0) << key;
    EXPECT_EQ(stored.GetInt("PlimoMapIndexValue"), -1) << "the mascot starts again at the first level";
    EXPECT_EQ(stored.GetInt("LaunchCountValue"), 3) << "the three runs were counted";
    EXPECT_EQ(stored.GetText("FirstLaunchValue"), firstLaunch);
    EXPECT_FLOAT_EQ(stored.GetFloat("SoundVolumeValue", -1), 0.25f);
    EXPECT_EQ(stored.GetInt("TapToPlaceValue"), 1) << "the way the child sorts stays";
    EXPECT_GT(run.map, 100000) << "play leads to the map, in its first room";
}

// The music switch on the page is the start menu's: off here, the music stops, and back on the
// start menu its switch shows off (an orange plate instead of a green one).
TEST(GrownUpsExe, ThePagesSwitchesAreTheStartMenusAndTheSortingModeIsStored) {
    const std::string prefs = FreshPrefs("gear_switches");
    const std::string taps = "at 7.0 tap finger 0 1473 568\n"  // the music check box
                             "at 7.6 tap finger 0 1000 142\n"  // "tap, then tap the place"
                             "at 8.2 tap finger 0 105 976\n";  // back to the start menu
    const Outcome run = RunScript("gear_switches", std::string(HoldGear) + taps, 600, prefs);
    const e2e::StoredOptions stored(prefs);
    EXPECT_EQ(stored.GetInt("PlayBackgroundMusicValue", -1), 0);
    EXPECT_EQ(stored.GetInt("TapToPlaceValue", -1), 1);
    EXPECT_NE(run.heard.find("Stopped Application menu_music"), std::string::npos) << run.heard;
    EXPECT_GT(run.ribbon, 50000) << "back on the start menu";
    // The same start menu with fresh options: both switches are green.
    const Outcome fresh = RunScript("gear_switches_fresh", "", 600, FreshPrefs("gear_switches_fresh"));
    EXPECT_GT(run.offPlate, fresh.offPlate + 5000) << "the start menu's music switch shows off";
}

// The language chosen on the page holds from the next start on, unless the command line names one.
TEST(GrownUpsExe, TheChosenLanguageHoldsAtTheNextStartUnlessTheCommandLineNamesOne) {
    const std::string prefs = FreshPrefs("gear_language");
    {
        engine::Log log;
        log.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, log, clock);
        store.SetText("LanguageValue", "German");
        store.SetText("LanguageType", "String");
    }
    auto language = [&](std::vector<std::string> extra) {
        const std::string log = TempPath("gear_language.log");
        std::remove(log.c_str());
        std::vector<std::string> args{"--headless", "--frames", "30", "--prefs", prefs, "--log", log};
        args.insert(args.end(), extra.begin(), extra.end());
        e2e::RunSettings english; // the desktop speaks English
        english.env = {{"LANG", "en_GB.UTF-8"}, {"LC_ALL", ""}, {"LANGUAGE", ""}};
        const e2e::GameRun r = e2e::RunGame(args, english);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadFile(log);
    };
    EXPECT_NE(language({}).find("Language: German"), std::string::npos);
    EXPECT_NE(language({"--language", "fr"}).find("Language: French"), std::string::npos);
}

} // namespace
