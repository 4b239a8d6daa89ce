// The child's progress against kills, locks, read-only files and full disks, on the real
// executable.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using e2e::CountOf;

namespace {

// Every row of an options file, as the game's own store recovers it (the test runs as the
// file's owner, so a log left by a kill is replayed).
std::map<std::string, long long> IntRows(const std::string& path, std::vector<std::string>* allKeys = nullptr) {
    std::map<std::string, long long> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) {
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                if (allKeys) allKeys->push_back(key);
                if (sqlite3_column_int(s, 1) == 0) rows[key] = sqlite3_column_int64(s, 2);
            }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

long long Int(const std::map<std::string, long long>& rows, const std::string& key, long long fallback = 0) {
    auto it = rows.find(key);
    return it == rows.end() ? fallback : it->second;
}

// What must hold between the options of a run that started from nothing, at any moment: empty
// when it holds, else what is wrong.
std::string Inconsistency(const std::string& path, int* finishedLevels) {
    std::vector<std::string> keys;
    const auto rows = IntRows(path, &keys);
    const auto has = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    for (const std::string& k : keys) {
        const auto cut = [&](const char* suffix) {
            const std::string s(suffix);
            return k.size() > s.size() && k.compare(k.size() - s.size(), s.size(), s) == 0
                       ? k.substr(0, k.size() - s.size())
                       : std::string();
        };
        if (const std::string p = cut("Value"); !p.empty() && !has(p + "Type")) return k + " without its type";
        if (const std::string p = cut("Type"); !p.empty() && !has(p + "Value")) return k + " without its value";
    }
    int n = 0;
    for (int i = 0; i < 35; ++i) n += Int(rows, "LevelFlag" + std::to_string(i) + "Value") == 1 ? 1 : 0;
    if (finishedLevels) *finishedLevels = n;
    for (const char* counter : {"CurrencyValue", "EarnedCurrencyValue", "OpenLevelsValue"})
        if (Int(rows, counter) != n)
            return std::string(counter) + " is " + std::to_string(Int(rows, counter)) + " for " +
                   std::to_string(n) + " finished levels";
    if (Int(rows, "NewLevelOpenValue") == 1 && n == 0) return "a new level is open but none is finished";
    const long long progress = Int(rows, "HatProgressValue");
    if ((n == 0) != (progress == 0))
        return "hat progress " + std::to_string(progress) + " for " + std::to_string(n) + " finished levels";
    if (Int(rows, "NewHatValue") != Int(rows, "NewHatStepValue"))
        return "a hat waits without its step, or the other way round";
    return {};
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The kill library in the game's environment; a sanitized game takes it after its runtime.
e2e::RunSettings KillAtSync(long sync, const std::string& countFile) {
    e2e::RunSettings s;
    s.env.push_back({"LD_PRELOAD", SORTING_GAME_SYNC_KILL});
    std::string asan = Env("ASAN_OPTIONS");
    s.env.push_back({"ASAN_OPTIONS", (asan.empty() ? "" : asan + ":") + "verify_asan_link_order=0"});
    if (sync > 0) s.env.push_back({"SORTING_GAME_KILL_AT_SYNC", std::to_string(sync)});
    if (!countFile.empty()) s.env.push_back({"SORTING_GAME_SYNC_COUNT_FILE", countFile});
    return s;
}

std::vector<std::string> TestLevel(const std::string& prefs, const std::string& log, const char* seconds = "12") {
    return {"--headless", "--seconds", seconds, "--seed", "7", "--game", "test", "--level", "4",
            "--autoplay", "--prefs", prefs, "--log", log};
}

void RemoveDb(const std::string& prefs) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((prefs + suffix).c_str());
}

TEST(ProgressSafetyExe, AKillAtAnyDiskSyncKeepsALevelFinishWholeOrNotAtAll) {
    const std::string prefs = e2e::TempPath("kill.db");
    const std::string log = e2e::TempPath("kill.log");
    const std::string countFile = e2e::TempPath("kill.count");
    RemoveDb(prefs);
    std::remove(log.c_str());
    const e2e::GameRun whole = e2e::RunGame(TestLevel(prefs, log), KillAtSync(0, countFile));
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_NE(e2e::ReadFile(log).find("Level 4 of test done"), std::string::npos) << e2e::ReadFile(log);
    const long syncs = std::atol(e2e::ReadFile(countFile).c_str());
    ASSERT_GT(syncs, 0) << "the library counted no disk sync";
    int finished = -1;
    ASSERT_EQ(Inconsistency(prefs, &finished), "");
    ASSERT_EQ(finished, 1);

    int without = 0;
    int with = 0;
    for (long k = 1; k <= syncs; ++k) {
        SCOPED_TRACE("killed at disk sync " + std::to_string(k) + " of " + std::to_string(syncs));
        RemoveDb(prefs);
        const e2e::GameRun run = e2e::RunGame(TestLevel(prefs, log), KillAtSync(k, ""));
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.err;
        EXPECT_EQ(Inconsistency(prefs, &finished), "");
        (finished == 1 ? with : without) += 1;
        // The next start reads what the kill left and goes on from there.
        engine::Log readLog;
        readLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, readLog, clock);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_EQ(store.GetInt("CurrencyValue"), finished);
        // Killed before its first commit, a new file is still empty, and that is said.
        for (const auto& line : readLog.Lines())
            EXPECT_TRUE(finished == 0 && line.message.find("was empty (0 bytes)") != std::string::npos)
                << line.message;
    }
    std::cout << "[ figures  ] " << syncs << " disk syncs in the run; killed at each: " << without
              << " left the level unfinished, " << with << " finished\n";
    EXPECT_GT(without, 0);
    EXPECT_GT(with, 0);
}

} // namespace
