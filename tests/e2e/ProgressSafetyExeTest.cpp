// The child's progress against kills, locks, read-only files and full disks, on the real
// executable.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pwd.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using e2e::CountOf;

namespace {

// Every row of an options file, as the game's own store recovers it (the test runs as the
// file's owner, so a log left by a kill is replayed).
std::map<std::string, long long> IntRows(const std::string& path, std::vector<std::string>* allKeys = nullptr) {
    // A file that cannot be opened or has no kv table yields an empty map instead of a failure, so
    // callers see its options as absent.
    std::map<std::string, long long> rows;
    sqlite3* db = nullptr;
    // Replaying a log needs write access, hence READWRITE. Without the CREATE flag a missing file
    // stays missing and is not made by the check itself.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) {
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                if (allKeys) allKeys->push_back(key);
                // Rows of type 0 hold whole numbers and go into the map. Rows of another type,
                // such as the "Int" and "Boolean" texts, are reported through allKeys by key
                // alone.
                if (sqlite3_column_int(s, 1) == 0) rows[key] = sqlite3_column_int64(s, 2);
            }
        // The statement goes before the connection, because sqlite3_close refuses to close while
        // one is still open. Both calls accept null, so the failure paths can share them.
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
    // The rules are checked in turn and the first broken one is returned. A file without rows
    // passes: no level finished, no coins, no hat progress. That is the state a kill before the
    // first commit leaves.
    std::vector<std::string> keys;
    const auto rows = IntRows(path, &keys);
    const auto has = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    for (const std::string& k : keys) {
        // Takes the option's name out of a row's key: "CurrencyValue" gives "Currency", which then
        // needs a "CurrencyType" row. A key without the suffix, or one made of the suffix alone,
        // gives an empty string and is skipped.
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
    // Set before the counters are compared, so the caller gets the number of finished levels even
    // when a later rule is broken.
    if (finishedLevels) *finishedLevels = n;
    // These equalities hold only for a run that started from nothing and spent no coins: one
    // finished level is one coin, one earned coin and one open level. A file on which a gift was
    // bought would fail here.
    for (const char* counter : {"CurrencyValue", "EarnedCurrencyValue", "OpenLevelsValue"})
        if (Int(rows, counter) != n)
            return std::string(counter) + " is " + std::to_string(Int(rows, counter)) + " for " +
                   std::to_string(n) + " finished levels";
    if (Int(rows, "NewLevelOpenValue") == 1 && n == 0) return "a new level is open but none is finished";
    const long long progress = Int(rows, "HatProgressValue");
    // The two must be zero together or nonzero together; how far the progress has come is left
    // open.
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
    // A sync of 0 only counts: the kill variable is not set and the total goes to countFile. From
    // 1 up, the number names the sync at which the game is to be killed.
    e2e::RunSettings s;
    s.env.push_back({"LD_PRELOAD", SORTING_GAME_SYNC_KILL});
    std::string asan = Env("ASAN_OPTIONS");
    // The preloaded library comes ahead of the sanitizer's runtime, which would otherwise stop the
    // game at start. The option is appended so that settings from the surrounding environment stay
    // in force.
    s.env.push_back({"ASAN_OPTIONS", (asan.empty() ? "" : asan + ":") + "verify_asan_link_order=0"});
    if (sync > 0) s.env.push_back({"SORTING_GAME_KILL_AT_SYNC", std::to_string(sync)});
    if (!countFile.empty()) s.env.push_back({"SORTING_GAME_SYNC_COUNT_FILE", countFile});
    return s;
}

// The seed is fixed, so runs with the same arguments can be compared, as the kill test needs when
// it reuses a sync count. The default of 12 seconds leaves time for the level's finish; a test
// that delays the game passes more.
std::vector<std::string> TestLevel(const std::string& prefs, const std::string& log, const char* seconds = "12") {
    return {"--headless", "--seconds", seconds, "--seed", "7", "--game", "test", "--level", "4",
            "--autoplay", "--prefs", prefs, "--log", log};
}

void RemoveDb(const std::string& prefs) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((prefs + suffix).c_str());
}

// First an undisturbed run counts the disk syncs, then the same run is repeated once for each of
// them with a kill at that sync. No options are seeded, because Inconsistency assumes a start from
// nothing. One level is played, so a file must show 0 or 1 finished levels and agree with itself
// in both cases.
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
        // 128 + 9 = 137 tells that the game died by the kill. A run ending with 0 would have made
        // fewer syncs than the counting run.
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.err;
        EXPECT_EQ(Inconsistency(prefs, &finished), "");
        (finished == 1 ? with : without) += 1;
        // The next start reads what the kill left and goes on from there.
        engine::Log readLog;
        readLog.SetEcho(false);
        engine::VirtualClock clock;
        engine::SqliteKeyValueStore store(prefs, readLog, clock);
        EXPECT_TRUE(store.IsDurable());
        // One coin is paid per level and at most one level is finished, so the count of finished
        // levels, 0 or 1, is also the expected number of coins.
        EXPECT_EQ(store.GetInt("CurrencyValue"), finished);
        // Killed before its first commit, a new file is still empty, and that is said.
        for (const auto& line : readLog.Lines())
            EXPECT_TRUE(finished == 0 && line.message.find("was empty (0 bytes)") != std::string::npos)
                << line.message;
    }
    std::cout << "[ figures  ] " << syncs << " disk syncs in the run; killed at each: " << without
              << " left the level unfinished, " << with << " finished\n";
    // If one of the two were 0, the kills would not have fallen on both sides of the commit that
    // stores the finish.
    EXPECT_GT(without, 0);
    EXPECT_GT(with, 0);
}

// A child who has finished levels 0 to 3, written as the game writes options.
void WriteChildAtLevel4(const std::string& path) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    engine::SqliteKeyValueStore store(path, log, clock);
    // Declared after the store, so it is destroyed first, while the store it was given still
    // exists.
    engine::KeyValueStore::Batch batch(store);
    auto put = [&](const std::string& option, int value, const char* type) {
        store.SetInt(option + "Value", value);
        store.SetText(option + "Type", type);
    };
    // Seven options here and four level flags make 11, and with a Value and a Type row each that
    // is 22 rows. The unwritable cases look for "its 22 stored keys" in the log, so an option
    // added here changes those texts too.
    for (const char* option : {"Currency", "EarnedCurrency", "OpenLevels"}) put(option, 4, "Int");
    put("HatProgress", 1, "Int");
    put("PlimoMapIndex", 3, "Int");
    put("PrevOpenLevel", 3, "Int");
    put("LaunchCount", 9, "Int");
    for (int i = 0; i < 4; ++i) put("LevelFlag" + std::to_string(i), 1, "Boolean");
}

// A fresh folder the unprivileged game can enter, for the files of one case.
std::string Folder(const std::string& name) {
    const std::string dir = e2e::TempPath(name);
    // Leftovers of an earlier run go first. The permissions are then set explicitly because the
    // umask can narrow those of a new folder, and the game, perhaps running as nobody, has to
    // create files in it.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::all);
    return dir;
}

// Permissions do not stop root: a root test run plays the game as nobody.
void AsUnprivileged() {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    // The order matters: once the user is changed, the process may no longer change its groups.
    // Should a step fail, it ends with 126 rather than run the game as root, where permission
    // cases would prove nothing. Unlike 125, that code does not skip the test but fails it.
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(126);
}

// The options folder becomes, for the game alone (a mount namespace of its own), a full
// disk or a read-only mount. Exits 125 where the machine allows no such mount.
void OwnMounts() {
    // A new mount namespace starts with the sharing settings of the old one, so its mounts could
    // still spread back to the machine. Making the whole tree private prevents that, and has to
    // come before the first mount.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(125);
}

std::function<void()> FullDisk(const std::string& dir) {
    return [dir] {
        OwnMounts();
        // The file is read into memory before the mount, since the empty tmpfs then hides the
        // folder's contents from this process. The copy is written onto the new disk next.
        const std::string db = e2e::ReadFile(dir + "/options.db");
        if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) _exit(125);
        std::ofstream(dir + "/options.db", std::ios::binary) << db;
        std::ofstream filler(dir + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Up to 64 blocks of 4096 bytes are 256 KiB, four times the 64 KiB of the disk, so space
        // runs out before the loop does. The flush sends each block to the disk at once; a failed
        // one makes the next write fail and ends the loop.
        for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
        // Comes last, because nobody may not mount anything.
        AsUnprivileged();
    };
}

std::function<void()> ReadOnlyMount(const std::string& dir) {
    return [dir] {
        OwnMounts();
        // Two calls are needed: Linux ignores the read-only flag while it creates a bind mount,
        // and applies it only on the remount. The user is not changed here, as a read-only mount
        // refuses writes from root as well.
        if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            _exit(125);
    };
}

// Seed and duration are fixed, so two runs over the same progress should give the same picture,
// and the tests compare the screenshot files byte for byte.
std::vector<std::string> MapShot(const std::string& prefs, const std::string& shot, const std::string& log) {
    return {"--headless", "--autoplay", "--seconds", "5", "--seed", "3", "--prefs", prefs,
            "--screenshot", shot, "--log", log};
}

// What the map shows the child of WriteChildAtLevel4 when its file works.
std::string MapOfTheChildAtLevel4() {
    const std::string base = Folder("progress_ref");
    WriteChildAtLevel4(base + "/options.db");
    e2e::RunGame(MapShot(base + "/options.db", base + "/map.png", base + "/log"));
    return e2e::ReadFile(base + "/map.png");
}

TEST(ProgressSafetyExe, TheMapShowsTheStoredProgress) {
    const std::string expected = MapOfTheChildAtLevel4();
    ASSERT_FALSE(expected.empty());
    const std::string base = Folder("progress_fresh");
    ASSERT_EQ(e2e::RunGame(MapShot(base + "/fresh.db", base + "/fresh.png", base + "/log")).exitCode, 0);
    // The comparison sits inside EXPECT_FALSE, so a failure prints the message and not the bytes
    // of two images.
    EXPECT_FALSE(e2e::ReadFile(base + "/fresh.png") == expected)
        << "the map of a fresh start must differ, or the checks below would prove nothing";
}

// One way of making the options file unwritable. prepare works on the folder in the test's
// process, before the game starts; inChild, null when not needed, builds from the folder a
// function for the game's process. lockIt makes the test hold a write lock during the run, and
// says is the text the log must contain exactly once.
struct UnwritableCase {
    const char* name;
    std::function<void(const std::string& dir)> prepare;
    std::function<void()> (*inChild)(const std::string& dir);
    bool lockIt;
    const char* says;
};

// GoogleTest finds this by its name in the namespace of the type; without it a failing case would
// be shown as raw bytes.
void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

// In octal these are 0444 and 0111, together 0555: a folder with both can be listed and entered,
// but no file can be created in it, which also rules out SQLite's side files.
constexpr auto ReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto EnterOnly = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
std::function<void()> Unprivileged(const std::string&) { return AsUnprivileged; }

// The permission cases need a game that is not root. The lock case has no inChild, because a
// database lock holds back root as much as anyone else.
const UnwritableCase UnwritableCases[] = {
    {"ReadOnlyFile", [](const std::string& dir) { fs::permissions(dir + "/options.db", ReadOnly); }, Unprivileged,
     false, "cannot be written (it is read-only); its 22 stored keys are read"},
    {"ReadOnlyFolder", [](const std::string& dir) { fs::permissions(dir, ReadOnly | EnterOnly); }, Unprivileged,
     false, "its 22 stored keys are read"},
    {"ReadOnlyMount", [](const std::string&) {}, ReadOnlyMount, false, "its 22 stored keys are read"},
    {"FullDisk", [](const std::string&) {}, FullDisk, false, "its 22 stored keys are read"},
    {"LockedByAnotherProgram", [](const std::string&) {}, nullptr, true, "refused a write (database is locked)"},
};

class UnwritableAtStart : public ::testing::TestWithParam<UnwritableCase> {};

// The reference picture comes from a writable copy of the same progress. The bytes of the file are
// kept before prepare runs, so whatever the game changes would show in the comparison at the end.
TEST_P(UnwritableAtStart, TheMapStillShowsTheChildsProgressAndTheFileStaysAsItWas) {
    const UnwritableCase& c = GetParam();
    const std::string expected = MapOfTheChildAtLevel4();
    ASSERT_FALSE(expected.empty());
    const std::string dir = Folder("progress_case");
    const std::string logs = Folder("progress_logs");
    WriteChildAtLevel4(dir + "/options.db");
    const std::string before = e2e::ReadFile(dir + "/options.db");
    c.prepare(dir);
    sqlite3* other = nullptr;
    if (c.lockIt) {
        ASSERT_EQ(sqlite3_open((dir + "/options.db").c_str(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. Other
        // connections can still read, which is why the map can show the progress.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    e2e::RunSettings settings;
    if (c.inChild) settings.inChild = c.inChild(dir);
    const e2e::GameRun run = e2e::RunGame(MapShot(dir + "/options.db", logs + "/map.png", logs + "/log"), settings);
    if (other) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    // Lock and permissions are undone before the skip below can leave the test. The folder has to
    // be writable again for the next case, whose Folder call removes it.
    fs::permissions(dir, fs::perms::all);
    if (run.exitCode == 125) GTEST_SKIP() << "this machine allows the test no mount of its own";
    const std::string text = e2e::ReadFile(logs + "/log");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(e2e::ReadFile(logs + "/map.png") == expected) << "the map must show the stored progress\n" << text;
    EXPECT_EQ(CountOf(text, c.says), 1u) << text;
    EXPECT_EQ(CountOf(text, "[warning] options database"), 1u) << "one line, however often it is tried\n" << text;
    EXPECT_TRUE(e2e::ReadFile(dir + "/options.db") == before) << "the stored progress stays as it was";
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits, with no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, UnwritableAtStart, ::testing::ValuesIn(UnwritableCases),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

// The lock is taken before the game starts and held past the finish of level 4, the child's fifth.
// The store has to keep the refused changes and write them once the lock is gone, while the game
// is still running; hence the 30 seconds instead of 12.
TEST(ProgressSafetyExe, ALockHeldAcrossALevelFinishThenReleasedLeavesTheFinishOnDisk) {
    const std::string dir = Folder("progress_lock");
    const std::string prefs = dir + "/options.db";
    const std::string log = dir + "/log";
    WriteChildAtLevel4(prefs);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    e2e::BackgroundGame game(TestLevel(prefs, log, "30"));
    ASSERT_TRUE(game.Started());
    const auto start = std::chrono::steady_clock::now();
    bool finished = false;
    // On a timeout the loop merely ends. The result is judged after the lock is released and the
    // game has been waited for, so a failure leaves neither behind.
    while (!finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = e2e::ReadFile(log).find("Level 4 of test done") != std::string::npos;
    }
    // The lock outlasts the store's wait, so the finish is refused first.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const auto released = std::chrono::steady_clock::now();
    const e2e::GameRun run = game.Wait();
    const double waitedForExit = std::chrono::duration<double>(std::chrono::steady_clock::now() - released).count();
    ASSERT_TRUE(finished) << e2e::ReadFile(log);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(CountOf(text, "refused a write (database is locked)"), 1u) << text;
    EXPECT_EQ(CountOf(text, "takes writes again"), 1u) << text;
    const auto rows = IntRows(prefs);
    EXPECT_EQ(Int(rows, "LevelFlag4Value"), 1);
    EXPECT_EQ(Int(rows, "CurrencyValue"), 5);
    EXPECT_EQ(Int(rows, "OpenLevelsValue"), 5);
    // The child started with 9 launches. The tenth was counted while the lock was held, so it had
    // to be caught up like the finish.
    EXPECT_EQ(Int(rows, "LaunchCountValue"), 10);
    std::cout << "[ figures  ] the lock was held " +
                     std::to_string(std::chrono::duration<double>(released - start).count()) +
                     " s across the finish; the game ran " + std::to_string(waitedForExit) +
                     " s more after its release\n";
}

TEST(ProgressSafetyExe, AWriteFailureMidRunKeepsPlayingAndCatchesUp) {
    const std::string dir = Folder("progress_fsize");
    const std::string prefs = dir + "/options.db";
    const std::string log = dir + "/log";
    e2e::RunSettings settings;
    // An ignored signal stays ignored across an exec, which a handler would not.
    settings.inChild = [] { signal(SIGXFSZ, SIG_IGN); }; // a write past the limit fails with EFBIG
    e2e::BackgroundGame game(TestLevel(prefs, log), settings);
    ASSERT_TRUE(game.Started());
    const auto start = std::chrono::steady_clock::now();
    // The poll is as short as 2 ms because the limit has to be in place before the level is
    // finished, and the level has already been opened when this text appears.
    while (e2e::ReadFile(log).find("Opening the game test") == std::string::npos &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // From here no file of the game may grow past what its log of changes holds now: the
    // level's finish cannot be appended until the store has folded that log into the file.
    std::error_code ec;
    const auto walSize = fs::file_size(prefs + "-wal", ec);
    ASSERT_FALSE(ec) << "the game has not started its options file";
    // A log entry carries a whole database page and a 24-byte header. With SQLite's default page
    // of 4096 bytes that is 4120 bytes, so the spare 1000 do not admit even one. prlimit sets this
    // for the game's process alone; the test can still write.
    const rlimit limit{walSize + 1000, walSize + 1000};
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    const e2e::GameRun run = game.Wait();
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(text.find("Level 4 of test done"), std::string::npos) << text;
    EXPECT_GE(CountOf(text, "refused a write ("), 1u) << text;
    // Refusals may come more than once, but each has to be followed by a recovery; a surplus of
    // refusals would mean that the run ended with changes not written.
    EXPECT_EQ(CountOf(text, "refused a write"), CountOf(text, "takes writes again")) << text;
    int finished = -1;
    EXPECT_EQ(Inconsistency(prefs, &finished), "");
    EXPECT_EQ(finished, 1);
    const auto rows = IntRows(prefs);
    EXPECT_EQ(Int(rows, "LaunchCountValue"), 1);
    EXPECT_EQ(Int(rows, "NewLevelOpenValue"), 0) << "the map's last change reached the file too";
}

TEST(ProgressSafetyExe, OddOptionFilesAreSaidInOneLineAndTheGameStarts) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& dir)> prepare; // returns the --prefs path
        const char* says;
    };
    // The second case is a valid SQLite file that merely lacks the table kv. In the third, both
    // folder names stay below the usual limit of 255 characters for a name, but together with the
    // file name they add 513 characters to dir, so it is the whole path that is too long.
    const Case cases[] = {
        {"zero bytes", [](const std::string& dir) { std::ofstream(dir + "/options.db"); return dir + "/options.db"; },
         "was empty (0 bytes); it starts afresh"},
        {"another program's database",
         [](const std::string& dir) {
             sqlite3* db = nullptr;
             sqlite3_open((dir + "/options.db").c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos (name); INSERT INTO photos VALUES ('beach');", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return dir + "/options.db";
         },
         "is damaged (it is another program's database: it has no table kv); moved aside"},
        {"a path longer than SQLite takes",
         [](const std::string& dir) { return dir + "/" + std::string(250, 'a') + "/" + std::string(250, 'b') + "/options.db"; },
         "its path is longer than the"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = Folder("odd_options");
        const std::string prefs = c.prepare(dir);
        // No --log is given, so the warnings are looked for in the error output.
        const e2e::GameRun run = e2e::RunGame({"--headless", "--frames", "5", "--prefs", prefs});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(CountOf(run.err, c.says), 1u) << run.err;
        EXPECT_EQ(CountOf(run.err, "[warning] options database"), 1u) << run.err;
        EXPECT_FALSE(fs::exists(dir + "/" + std::string(250, 'a'))) << "no folder is left behind";
    }
}

} // namespace
