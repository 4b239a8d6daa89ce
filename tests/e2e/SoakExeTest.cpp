// A seeded monkey on the real executable: random taps, drags, multi-finger gestures, the back
// key, resizes, focus and pause changes. The game must not fail, the start menu must stay
// reachable (backs from wherever it ends up walk back to it and its back quits), and the
// options file must stay whole and consistent across runs.
#include "tests/e2e/GameProcess.h"
#include "tests/support/MonkeyScript.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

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

} // namespace
