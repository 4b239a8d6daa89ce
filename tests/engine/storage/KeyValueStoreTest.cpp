/*
 * Runs the key-value stores through round trips, reopening, damaged and foreign files, unusable
 * paths, batches and locks held by another connection. The shared contract is tested on both the
 * memory and the SQLite store; the rest is about SQLite's file. Tests work in temporary folders of
 * their own and use a virtual clock, so the names of files set aside can be predicted. They judge
 * a store by what it reads back, by what a second connection or a reopened store finds in the
 * file, and by the number of lines it logs. Blocks matter throughout: closing a store or a batch
 * at the brace is often the step under test.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include "IntegrityCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::test::IntegrityCheck;
using namespace std::string_literals;

namespace {

// A fresh folder for one test, removed with its contents when the object goes out of scope.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "sorting-kv-XXXXXX").string();
        // mkdtemp replaces the six X in the buffer itself, so it needs a mutable string and not a
        // literal.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error code overloads report failure without throwing, which a destructor must not
        // do. Owner rights are added back first because a folder without them could not be
        // emptied.
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

// Binary mode keeps each byte as stored, so two results can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation drops the old tail when the new bytes are fewer. The stream closes on return, so a
// store opened next sees the full content.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Finds files set aside by the mark in their name, looking only at direct children of the folder.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos &&
            e.path().extension() != ".db-wal")
            out.push_back(e.path());
    return out;
}

// Runs each test once per store name. The store is a local of the test body, so it is destroyed
// before the log, clock and folder it was made with.
class KeyValueStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { log.SetEcho(false); }
    std::unique_ptr<engine::KeyValueStore> Make() {
        // Any parameter other than "memory" gives the SQLite store, so a new kind needs its own
        // branch here.
        if (GetParam() == "memory") return std::make_unique<engine::MemoryKeyValueStore>();
        return std::make_unique<engine::SqliteKeyValueStore>(dir.path / "options.db", log, clock);
    }
    engine::Log log;
    engine::VirtualClock clock;
    TempDir dir;
};

} // namespace

TEST_P(KeyValueStoreTest, EachTypeRoundTripsAndKeepsItsType) {
    auto store = Make();
    // The length is passed because building the string from the literal alone would stop at the
    // NUL and give the key "a".
    const std::string nulKey("a\0b", 3);
    store->SetInt("coins", 35);
    store->SetInt("min", INT_MIN);
    store->SetInt("max", INT_MAX);
    store->SetFloat("volume", 0.07f);
    store->SetFloat("negative", -1234.5f);
    store->SetText("name", "Plimo");
    // An empty text must stay distinct from a missing key: the read below offers "default" and
    // still has to get "".
    store->SetText("empty", "");
    store->SetText("utf8", "über ☃");
    // Pasted into an SQL string, this key would end the statement and drop the table. Reading it
    // back unchanged shows that it is handled as data.
    store->SetText("it's'); DROP TABLE kv; --", "quoted key");
    store->SetInt(nulKey, 7);
    store->SetText("CurrencyType", "Int");
    store->SetInt("CurrencyType", 3); // a key keeps the type it was last written with
    // Save runs for both stores, but its result only decides for SQLite.
    ASSERT_TRUE(store->Save() || GetParam() == "memory");

    EXPECT_EQ(store->GetInt("coins"), 35);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.07f);
    EXPECT_FLOAT_EQ(store->GetFloat("negative"), -1234.5f);
    EXPECT_EQ(store->GetText("name"), "Plimo");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetText("empty", "default"), "");
    EXPECT_EQ(store->GetText("utf8"), "über ☃");
    EXPECT_EQ(store->GetText("it's'); DROP TABLE kv; --"), "quoted key");
    EXPECT_EQ(store->GetInt(nulKey), 7);
    EXPECT_FALSE(store->HasKey("a")); // the key is not cut at its NUL
    EXPECT_EQ(store->GetInt("CurrencyType"), 3);

    // Missing keys and reads with another type give the default.
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", -1), -1);
    EXPECT_EQ(store->GetText("missing", "none"), "none");
    // The value under "name" is text, so an integer read gives the caller's 9 and does not try to
    // convert "Plimo". The next line does the same with the integer 35 read as a float.
    EXPECT_EQ(store->GetInt("name", 9), 9);
    EXPECT_FLOAT_EQ(store->GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(store->GetText("volume", "x"), "x");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest, ::testing::Values("memory", "sqlite"));

// The folder "sorting-game" does not exist at the start, so a store opened on this path has to
// create it. The path is built from dir, which must therefore stay declared before it.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override { log.SetEcho(false); }
    engine::Log log;
    engine::VirtualClock clock;
    TempDir dir;
    fs::path file = dir.path / "sorting-game" / "options.db";
};

TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
    {
        // The block closes this store before the second one opens, so the values below can only
        // come from the file.
        engine::SqliteKeyValueStore store(file, log, clock);
        EXPECT_TRUE(store.IsDurable());
        store.SetInt("Currency", 120);
        store.SetFloat("MusicVolume", 0.5f);
        store.SetText("FirstLaunch", "2026-01-01 12:00:00");
        // A second write to a key replaces the first: 120 becomes 121, and 121 is what the
        // reopened store must give.
        store.SetInt("Currency", 121);
        EXPECT_TRUE(store.Save());
    }
    engine::SqliteKeyValueStore store(file, log, clock);
    EXPECT_EQ(store.GetInt("Currency"), 121);
    EXPECT_FLOAT_EQ(store.GetFloat("MusicVolume"), 0.5f);
    EXPECT_EQ(store.GetText("FirstLaunch"), "2026-01-01 12:00:00");
    EXPECT_EQ(IntegrityCheck(file, false), "ok");
    EXPECT_TRUE(log.Lines().empty());
}

// The two folders are passed as arguments, so the environment need not be changed. An unset and an
// empty data folder both fall back to the home folder.
TEST_F(SqliteStoreTest, DefaultPathFollowsXdgDataHome) {
    EXPECT_EQ(engine::SqliteKeyValueStore::DefaultPath("/data", "/home/kid"), fs::path("/data/sorting-game/options.db"));
    EXPECT_EQ(engine::SqliteKeyValueStore::DefaultPath(nullptr, "/home/kid"),
              fs::path("/home/kid/.local/share/sorting-game/options.db"));
    EXPECT_EQ(engine::SqliteKeyValueStore::DefaultPath("", "/home/kid"),
              fs::path("/home/kid/.local/share/sorting-game/options.db"));
    // A relative XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(engine::SqliteKeyValueStore::DefaultPath("rel", "/home/kid"),
              fs::path("/home/kid/.local/share/sorting-game/options.db"));
    // With neither folder known there is no place to name, and the result is an empty path.
    EXPECT_TRUE(engine::SqliteKeyValueStore::DefaultPath(nullptr, nullptr).empty());
}

// Every case fills a good database, rewrites its bytes through the case's function and opens it
// again. Keeping 60 bytes cuts inside SQLite's 100-byte header, while keeping half the file plus
// 100 leaves the header whole but loses pages.
TEST_F(SqliteStoreTest, DamagedFileIsSetAsideAndAFreshStoreStarts) {
    // Each case turns a good database with data into a damaged file.
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> cases = {
        {"truncated header", [](const std::string& good) { return good.substr(0, 60); }},
        {"truncated pages", [](const std::string& good) { return good.substr(0, good.size() / 2 + 100); }},
        {"zero-filled", [](const std::string& good) { return std::string(good.size(), '\0'); }},
        {"random bytes",
         [](const std::string& good) {
             // The fixed seed gives the same bytes on each run, so a failure can be repeated.
             engine::Random random(7);
             std::string bytes(good.size(), '\0');
             for (char& c : bytes) c = static_cast<char>(random.NextUInt() & 0xff);
             return bytes;
         }},
        {"random pages after a good header",
         [](const std::string& good) {
             engine::Random random(11);
             std::string bytes = good;
             // Starting at 100 spares the database header, so the file still looks like SQLite's
             // and the damage shows only in what follows.
             for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random.NextUInt() & 0xff);
             return bytes;
         }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // A folder for each case keeps the aside name, which has the same time every time, from
        // meeting a copy left by the case before.
        TempDir here;
        const fs::path db = here.path / "options.db";
        {
            engine::SqliteKeyValueStore store(db, log, clock);
            for (int i = 0; i < 300; ++i) store.SetText("key" + std::to_string(i), std::string(40, 'x'));
        }
        const std::string damaged = damage(ReadFile(db));
        WriteFile(db, damaged);
        log.Clear();

        // This time becomes the suffix expected below: 4 March 2026, 05:06:07 gives
        // 20260304-050607.
        clock.SetLocalNow({2026, 3, 4, 5, 6, 7});
        engine::SqliteKeyValueStore store(db, log, clock);
        EXPECT_TRUE(store.IsDurable());
        // "key1" was among the 300 texts written, so its absence shows that the store began empty.
        EXPECT_FALSE(store.HasKey("key1"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find("damaged"), std::string::npos) << log.Lines()[0].message;
        EXPECT_NE(log.Lines()[0].message.find(db.string()), std::string::npos);

        const fs::path aside = db.string() + ".damaged-20260304-050607";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), damaged); // kept as it was, for a look later

        store.SetInt("fresh", 1);
        // The first store is still open here, so the value must reach the file without a close or
        // a Save. The line count stays at one because the fresh file opens without complaint.
        engine::SqliteKeyValueStore reopened(db, log, clock);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// The clock is not moved between the rounds, so both copies would carry the same time. Two files
// at the end show that the second did not replace the first.
TEST_F(SqliteStoreTest, SecondDamageOnTheSameSecondGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        WriteFile(dir.path / "options.db", std::string(5000, 'z'));
        // This store closes at the end of the round, and the next round then overwrites the fresh
        // database it left with junk again.
        engine::SqliteKeyValueStore store(dir.path / "options.db", log, clock);
    }
    EXPECT_EQ(DamagedCopies(dir.path).size(), 2u);
}

TEST_F(SqliteStoreTest, ForeignDatabaseIsSetAsideNotChanged) {
    const fs::path db = dir.path / "options.db";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    // The table has the store's own name, kv, but other columns, so the name alone must not be
    // enough to accept the file.
    sqlite3_exec(raw, "CREATE TABLE kv (a, b); INSERT INTO kv VALUES (1, 2);", nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    engine::SqliteKeyValueStore store(db, log, clock);
    EXPECT_TRUE(store.IsDurable());
    store.SetInt("x", 1);
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(DamagedCopies(dir.path).size(), 1u);
}

TEST_F(SqliteStoreTest, UnwritableLocationKeepsOptionsInMemory) {
    struct Case {
        std::string name;
        // Called only when the case's store is opened, so each obstacle is set up just before it
        // is needed.
        std::function<fs::path()> prepare;
    };
    std::vector<Case> cases = {
        {"parent is a file",
         [&] {
             WriteFile(dir.path / "plain", "not a folder");
             return dir.path / "plain" / "sorting-game" / "options.db";
         }},
        {"path is a folder",
         [&] {
             fs::create_directories(dir.path / "folder.db");
             return dir.path / "folder.db";
         }},
        {"path longer than SQLite takes", [&] { return dir.path / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c') / "options.db"; }},
    };
    if (geteuid() != 0) // permissions do not stop root
        cases.push_back({"read-only folder", [&] {
                             fs::create_directories(dir.path / "ro");
                             // Read and execute let the folder be listed and entered, but without
                             // write no file can be created in it.
                             fs::permissions(dir.path / "ro", fs::perms::owner_read | fs::perms::owner_exec);
                             return dir.path / "ro" / "options.db";
                         }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        engine::SqliteKeyValueStore store(c.prepare(), log, clock);
        EXPECT_FALSE(store.IsDurable());
        // Asked before anything is written: Save reports whether the file is up to date, not
        // whether there was work to do.
        EXPECT_FALSE(store.Save());
        store.SetInt("Currency", 5);
        store.SetText("Hat", "3");
        EXPECT_EQ(store.GetInt("Currency"), 5);
        EXPECT_EQ(store.GetText("Hat"), "3");
        // One line covers the opening, the refused Save and both writes; a store without a file
        // must not repeat itself at each change.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find("kept in memory"), std::string::npos) << log.Lines()[0].message;
    }
    // Each 200-character part is a legal folder name on common file systems, so the folders could
    // have been made before the whole path proved too long.
    EXPECT_FALSE(fs::exists(dir.path / std::string(200, 'a'))) << "no folder is left for a path that cannot work";
}

namespace {

// A second connection to the file, as another program (a backup, the sqlite3 shell) would
// hold it.
struct OtherProgram {
    sqlite3* db = nullptr;
    // Without the create flag the file must already exist, so the tests let a store make it first.
    explicit OtherProgram(const fs::path& file) { sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); }
    ~OtherProgram() { sqlite3_close(db); }
    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The integer under key as the file holds it; -1 when it is missing.
    long long FileInt(const std::string& key) {
        // A failed query also gives -1, so the tests must not store that number. Finalizing ends
        // the read, which lets the next call see commits made since. The key is bound up to its
        // first NUL.
        sqlite3_stmt* s = nullptr;
        long long v = -1;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) v = sqlite3_column_int64(s, 0);
        }
        sqlite3_finalize(s);
        return v;
    }
};

// Counts lines, not occurrences, so a message holding the text twice adds one.
std::size_t LinesWith(const engine::Log& log, const std::string& what) {
    std::size_t n = 0;
    for (const auto& line : log.Lines()) n += line.message.find(what) != std::string::npos ? 1 : 0;
    return n;
}

} // namespace

TEST_F(SqliteStoreTest, ABatchReachesTheFileInOneCommitWhenItsOutermostScopeEnds) {
    engine::SqliteKeyValueStore store(file, log, clock);
    // Written outside any batch, so 3 is in the file already and is what the other connection must
    // keep seeing until the outer scope ends.
    store.SetInt("CurrencyValue", 3);
    OtherProgram other(file);
    {
        engine::KeyValueStore::Batch batch(store);
        store.SetInt("CurrencyValue", 4);
        {
            engine::KeyValueStore::Batch inner(store);
            store.SetInt("OpenLevelsValue", 4);
        }
        store.SetText("OpenLevelsType", "Int");
        EXPECT_EQ(store.GetInt("CurrencyValue"), 4) << "reads inside the batch see its writes";
        EXPECT_TRUE(store.HasKey("OpenLevelsValue"));
        // False here means "not yet" and is no fault: the store is still durable after the batch,
        // and nothing is logged.
        EXPECT_FALSE(store.Save()) << "a save inside a batch writes nothing";
        EXPECT_EQ(other.FileInt("CurrencyValue"), 3) << "nothing reaches the file before the batch ends";
        EXPECT_EQ(other.FileInt("OpenLevelsValue"), -1) << "an inner batch does not commit";
    }
    EXPECT_EQ(other.FileInt("CurrencyValue"), 4);
    EXPECT_EQ(other.FileInt("OpenLevelsValue"), 4);
    EXPECT_TRUE(store.IsDurable());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteStoreTest, WritesRefusedDuringALockAreKeptAndCatchUpOnceItIsGone) {
    engine::SqliteKeyValueStore::Settings quick;
    // The lock is held on purpose while the store writes, so a short wait keeps each refused write
    // brief.
    quick.lockWait = std::chrono::milliseconds(20);
    {
        engine::SqliteKeyValueStore earlier(file, log, clock);
        earlier.SetInt("CurrencyValue", 3);
        earlier.SetInt("LaunchCountValue", 9);
    }
    engine::SqliteKeyValueStore store(file, log, clock, quick);
    OtherProgram other(file);
    // BEGIN IMMEDIATE takes the write lock at once but leaves reading open, which is why the store
    // can still fetch the values it did not change.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    {
        engine::KeyValueStore::Batch finish(store);
        // Reads the 3 from the file and keeps 4 in the store, since the commit at the end of this
        // block is refused.
        store.SetInt("CurrencyValue", store.GetInt("CurrencyValue") + 1);
        store.SetInt("LevelFlag3Value", 1);
    }
    store.SetInt("PlimoMapIndexValue", 3); // a later write, still refused
    EXPECT_FALSE(store.IsDurable());
    EXPECT_FALSE(store.Save());
    // Three keys wait: CurrencyValue, LevelFlag3Value and PlimoMapIndexValue. LaunchCountValue was
    // only in the file and is not pending.
    EXPECT_EQ(store.PendingCount(), 3u);
    // The run goes on with everything: what it wrote and what the file held.
    EXPECT_EQ(store.GetInt("CurrencyValue"), 4);
    EXPECT_EQ(store.GetInt("LevelFlag3Value"), 1);
    EXPECT_EQ(store.GetInt("LaunchCountValue"), 9);
    EXPECT_EQ(LinesWith(log, "refused a write"), 1u) << "one line however many writes wait";
    EXPECT_EQ(log.Lines().size(), 1u);

    ASSERT_TRUE(other.Exec("ROLLBACK"));
    EXPECT_TRUE(store.Save()) << "a save with nothing new catches up";
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(other.FileInt("CurrencyValue"), 4);
    EXPECT_EQ(other.FileInt("LevelFlag3Value"), 1);
    EXPECT_EQ(other.FileInt("PlimoMapIndexValue"), 3);
    EXPECT_EQ(other.FileInt("LaunchCountValue"), 9);
    EXPECT_EQ(LinesWith(log, "takes writes again"), 1u);

    // A second lock is a second episode, reported again; the next write carries the backlog.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    // Refused and kept. After the rollback the write of HatValue succeeds and takes this 5 with
    // it, with no Save in between.
    store.SetInt("CurrencyValue", 5);
    ASSERT_TRUE(other.Exec("ROLLBACK"));
    store.SetInt("HatValue", 1);
    EXPECT_EQ(other.FileInt("CurrencyValue"), 5);
    EXPECT_EQ(other.FileInt("HatValue"), 1);
    // The log is not cleared between the episodes, so these totals include the line from the first
    // one.
    EXPECT_EQ(LinesWith(log, "refused a write"), 2u);
    EXPECT_EQ(LinesWith(log, "takes writes again"), 2u);
}

TEST_F(SqliteStoreTest, AFileLockedAtStartKeepsItsProgressAndIsWrittenAtTheEnd) {
    engine::SqliteKeyValueStore::Settings quick;
    quick.lockWait = std::chrono::milliseconds(20);
    {
        engine::SqliteKeyValueStore earlier(file, log, clock);
        earlier.SetInt("OpenLevelsValue", 4);
    }
    // Held by pointer so that the connection can be ended in the middle of the block below.
    auto other = std::make_unique<OtherProgram>(file);
    ASSERT_TRUE(other->Exec("BEGIN IMMEDIATE"));
    {
        engine::SqliteKeyValueStore store(file, log, clock, quick);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 4) << "the stored progress is read";
        // The key is missing, so the read gives 0 and 1 is stored, the value expected after
        // reopening.
        store.SetInt("LaunchCountValue", store.GetInt("LaunchCountValue") + 1);
        store.SetInt("OpenLevelsValue", 5);
        EXPECT_EQ(store.GetInt("OpenLevelsValue"), 5);
        // Closing a connection rolls back its open transaction and so frees the lock. It must come
        // before the brace, where the store's destructor gets its last chance to write what was
        // refused.
        other.reset(); // the other program ends before the game does
    }
    engine::SqliteKeyValueStore reopened(file, log, clock);
    EXPECT_EQ(reopened.GetInt("OpenLevelsValue"), 5);
    EXPECT_EQ(reopened.GetInt("LaunchCountValue"), 1);
    EXPECT_EQ(LinesWith(log, "refused a write"), 1u);
    EXPECT_EQ(LinesWith(log, "takes writes again"), 1u);
}

TEST_F(SqliteStoreTest, OddFilesAreSaidInOneLine) {
    // A file cut to nothing: said, then used afresh.
    fs::create_directories(file.parent_path());
    WriteFile(file, "");
    {
        engine::SqliteKeyValueStore store(file, log, clock);
        EXPECT_TRUE(store.IsDurable());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find("empty (0 bytes)"), std::string::npos) << log.Lines()[0].message;
    }
    // Another program's database is set aside untouched, as a damaged file is.
    log.Clear();
    // The store above has turned the empty file into its own database. Removing it lets
    // sqlite3_open create a new one that the store has never touched.
    fs::remove(file);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('keep me');", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    // Taken after the connection is closed, so these are the final bytes that the copy set aside
    // must match.
    const std::string theirs = ReadFile(file);
    {
        clock.SetLocalNow({2026, 5, 6, 7, 8, 9});
        engine::SqliteKeyValueStore store(file, log, clock);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_FALSE(store.HasKey("text"));
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].message.find("another program's database"), std::string::npos) << log.Lines()[0].message;
    EXPECT_EQ(ReadFile(file.string() + ".damaged-20260506-070809"), theirs);
    // Every message of these stores is one line, SQLite's integrity report included.
    log.Clear();
    {
        engine::SqliteKeyValueStore store(file, log, clock);
        // 200 values of 300 characters are about 60,000 bytes, enough to spread over many pages
        // and give the damage below something to hit.
        for (int i = 0; i < 200; ++i) store.SetText("key" + std::to_string(i), std::string(300, 'x'));
    }
    std::string bytes = ReadFile(file);
    // The first 4096 bytes, header included, stay intact. From there every 97th byte is
    // overwritten with the low byte of i * 31: 0 at 4096, then 191 at 4193. Scattered damage like
    // this can draw a report of several lines from SQLite, which the store has to fold into one.
    for (std::size_t i = 4096; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(i * 31);
    WriteFile(file, bytes);
    { engine::SqliteKeyValueStore store(file, log, clock); }
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find('\n'), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("unknown error"), std::string::npos) << line.message;
    }
}
