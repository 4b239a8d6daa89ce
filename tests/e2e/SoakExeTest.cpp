// A seeded monkey on the real executable: random taps, drags, multi-finger gestures, the back
// key, resizes, focus and pause changes. The game must not fail, the start menu must stay
// reachable (backs from wherever it ends up walk back to it and its back quits), and the
// options file must stay whole and consistent across runs. One run starts on each page and
// each popup, and the log shows that it was reached.
#include "tests/e2e/GameProcess.h"
#include "tests/support/MonkeyScript.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using e2e::CountOf;

namespace {

// SQLite's verdict and the rows of the options file.
std::string CheckOptionsFile(const std::string& path) {
    sqlite3* db = nullptr;
    std::string problem;
    std::map<std::string, long long> ints;
    std::map<std::string, bool> keys;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
        const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (verdict != "ok") problem = "integrity: " + verdict;
    }
    sqlite3_finalize(s);
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            keys[key] = true;
            if (sqlite3_column_int(s, 1) == 0) ints[key] = sqlite3_column_int64(s, 2);
        }
    sqlite3_finalize(s);
    sqlite3_close(db);
    if (!problem.empty()) return problem;
    for (const auto& [key, present] : keys) {
        if (key.size() > 5 && key.ends_with("Value") && !keys.count(key.substr(0, key.size() - 5) + "Type"))
            return key + " without its type";
    }
    long long finished = 0;
    for (int i = 0; i < 35; ++i) finished += ints["LevelFlag" + std::to_string(i) + "Value"] == 1 ? 1 : 0;
    for (const char* counter : {"CurrencyValue", "EarnedCurrencyValue", "OpenLevelsValue"})
        if (ints[counter] != finished)
            return std::string(counter) + " is " + std::to_string(ints[counter]) + " for " +
                   std::to_string(finished) + " finished levels";
    return {};
}

TEST(SoakExe, ARandomMonkeyNeverStopsTheGameAndTheStartMenuStaysReachable) {
    const std::string prefs = e2e::TempPath("soak.db");
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((prefs + suffix).c_str());
    // The second run starts from the progress of the first, and so on.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string script = e2e::WriteTemp("soak.txt", test::MonkeyScript(seed, 25));
        const std::string log = e2e::TempPath("soak.log");
        std::remove(log.c_str());
        const e2e::GameRun run = e2e::RunGame({"--headless", "--seconds", "70", "--seed", std::to_string(seed),
                                               "--script", script, "--prefs", prefs, "--log", log});
        const std::string text = e2e::ReadFile(log);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(CountOf(text, "frames (quit)"), 1u) << "the backs must reach the start menu, whose back quits\n"
                                                       << text;
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
        EXPECT_EQ(CheckOptionsFile(prefs), "");
    }
}

// Where a run starts: flags that open a page or a popup at once, or a scripted walk from the
// start menu (at 1024x768, taps as a child makes them), and the log line that proves it.
struct Start {
    const char* name;
    std::vector<std::string> flags;
    std::string walk;   // script lines before the monkey
    double walkSeconds; // when the walk is over
    std::string shown;  // the log line the start must bring
};

const std::string Play = "at 3.5 tap finger 0 512 405\n";
const std::string HoldGear = "at 3.5 finger down 0 269 708\nat 6.0 finger up 0 269 708\n";

std::vector<Start> Starts() {
    std::vector<Start> starts{
        {"start_menu", {}, "", 1, "page shown: Start Menu"},
        {"level_map", {}, Play, 5, "page shown: LevelMap"},
        {"mascot_shop", {}, Play + "at 5.5 tap finger 0 912 614\n", 7.5, "page shown: PlimoShop"},
        {"grown_ups", {}, HoldGear, 7, "page shown: Grown-ups"},
        {"more_games", {}, HoldGear + "at 7.0 drag finger 0 from 200 100 to 200 740 over 0.5\nat 8.0 tap finger 0 512 165\n",
         10, "page shown: More Games"},
        // The start menu's child-locked rate button.
        {"rate_from_menu", {}, "at 3.5 finger down 0 964 708\nat 6.0 finger up 0 964 708\n", 7,
         "popup shown: RateUsPopUp over Start Menu"},
    };
    const std::pair<const char*, const char*> games[] = {
        {"toys", "Toys"},       {"sandpit", "Sandpit"},     {"wardrobe", "Wardrobe"},
        {"animals", "Animals"}, {"boats", "Boats"},         {"submarine", "Submarine"},
        {"angles", "Angles"},   {"monkey", "Monkey"},       {"circus", "Circus"},
        {"tower", "Tower"},     {"fiord", "Fiord"},         {"ufo", "Ufo"},
        {"professions", "Professions"}, {"robots", "Robots"}, {"shop", "Shop"},
    };
    for (const auto& [game, page] : games)
        starts.push_back({game, {"--game", game}, "", 1, std::string("page shown: ") + page});
    const std::pair<const char*, const char*> popups[] = {
        {"hats-box", "HatsPopup"},   {"hats", "HatsPopup"},         {"reward", "RewardPopup"},
        {"reward-1", "RewardPopup"}, {"reward-2", "RewardPopup"},   {"reward-3", "RewardPopup"},
        {"reward-4", "RewardPopup"}, {"reward-5", "RewardPopup"},   {"text", "PopUp"},
        {"image", "ImagePopUp"},     {"input", "InputPopUp"},       {"news-text", "PopUp"},
        {"news-image", "ImagePopUp"}, {"rate", "RateUsPopUp"},      {"corvillo", "CorvilloPopUp"},
        {"promotion", "ImagePopUp"},
    };
    for (const auto& [popup, shown] : popups)
        starts.push_back({popup, {"--popup", popup}, "", 1, std::string("popup shown: ") + shown + " over Start Menu"});
    return starts;
}

// The last line of the log that starts with `prefix`, without the prefix.
std::string LastLine(const std::string& log, const std::string& prefix) {
    std::istringstream lines(log);
    std::string line;
    std::string last;
    while (std::getline(lines, line))
        if (const auto at = line.find(prefix); at != std::string::npos) last = line.substr(at + prefix.size());
    return last;
}

// Test names and failure messages name the start, not its bytes.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class SoakStart : public ::testing::TestWithParam<Start> {};

TEST_P(SoakStart, TheMonkeyReachesItAndTheBackKeyLeadsToTheStartMenu) {
    const Start& start = GetParam();
    // Each start has its own seed, so together the runs cover more than one monkey would.
    std::uint64_t seed = 100;
    for (const char* c = start.name; *c; ++c) seed = seed * 31 + static_cast<unsigned char>(*c);
    constexpr double MonkeySeconds = 8;
    const std::string script =
        e2e::WriteTemp(std::string("soak-") + start.name + ".txt",
                       start.walk + test::MonkeyScript(seed, start.walkSeconds + MonkeySeconds, 16, false,
                                                       start.walkSeconds + 0.5));
    const std::string prefs = e2e::TempPath(std::string("soak-") + start.name + ".db");
    const std::string log = e2e::TempPath(std::string("soak-") + start.name + ".log");
    for (const std::string& file : {prefs, prefs + "-wal", prefs + "-shm", log}) std::remove(file.c_str());
    std::vector<std::string> args{"--headless", "--size", "1024x768", "--seconds", "70", "--seed",
                                  std::to_string(seed), "--script", script, "--prefs", prefs, "--log", log};
    args.insert(args.end(), start.flags.begin(), start.flags.end());
    const e2e::GameRun run = e2e::RunGame(args);
    const std::string text = e2e::ReadFile(log);

    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
        EXPECT_EQ(run.err.find(report), std::string::npos) << run.err;
    EXPECT_NE(text.find("[info] " + start.shown + "\n"), std::string::npos) << "never reached\n" << text;
    // Never stuck: the backs after the monkey walk back to the start menu, whose back quits.
    EXPECT_EQ(LastLine(text, "page shown: "), "Start Menu") << text;
    EXPECT_EQ(CountOf(text, "[info] quit\n"), 1u) << text;
    EXPECT_EQ(CountOf(text, "frames (quit)"), 1u) << text;
    EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    EXPECT_EQ(CheckOptionsFile(prefs), "");
}

INSTANTIATE_TEST_SUITE_P(EveryPageAndPopup, SoakStart, ::testing::ValuesIn(Starts()),
                         [](const ::testing::TestParamInfo<Start>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The table above keeps up with the game: every mini-game of the level table and every popup
// the executable can open has its start.
TEST(SoakExe, EveryMiniGameAndEveryPopupHasAStart) {
    std::set<std::string> started;
    for (const Start& start : Starts())
        if (start.flags.size() == 2) started.insert(start.flags[1]);

    std::ifstream levelsFile(std::string(SORTING_GAME_SOURCE_ASSETS) + "/Resources/Layouts/levels.json");
    std::stringstream levels;
    levels << levelsFile.rdbuf();
    const std::string table = levels.str();
    // Every "game": "NAME" of the table.
    std::set<std::string> games;
    for (std::size_t at = table.find("\"game\""); at != std::string::npos; at = table.find("\"game\"", at + 1)) {
        const std::size_t open = table.find('"', table.find(':', at) + 1);
        const std::size_t close = table.find('"', open + 1);
        if (open == std::string::npos || close == std::string::npos) break;
        games.insert(table.substr(open + 1, close - open - 1));
    }
    EXPECT_EQ(games.size(), 15u);
    for (const std::string& name : games) EXPECT_TRUE(started.count(name)) << name << " has no start";

    const e2e::GameRun help = e2e::RunGame({"--help"});
    // The help lists the names: --popup TEXT:{a,b,...}
    const std::string marker = "--popup TEXT:{";
    const std::size_t from = help.out.find(marker);
    ASSERT_NE(from, std::string::npos) << help.out;
    const std::size_t to = help.out.find('}', from);
    std::stringstream popups(help.out.substr(from + marker.size(), to - from - marker.size()));
    std::string popup;
    int count = 0;
    while (std::getline(popups, popup, ',')) {
        ++count;
        EXPECT_TRUE(started.count(popup)) << popup << " has no start";
    }
    EXPECT_GE(count, 16);
}

} // namespace
