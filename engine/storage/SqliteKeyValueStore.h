#pragma once

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Clock;
class Log;

// The options database: one row per key with its type, in a SQLite file.
//
// Every Set outside a batch, and every outermost batch, is one committed transaction with
// synchronous=FULL in WAL mode, so it is on disk when the call returns and survives a kill or a
// power cut whole or not at all. Reads go to the file (prepared statements; keys are bound as
// data), except for the writes still waiting to reach it.
//
// The file may refuse writes for a while (another program holds its lock, a full disk, a
// read-only file, folder or mount). Nothing is lost then: what the file holds is still read (a
// file that cannot be opened for writing is read once, read-only), the refused writes are kept
// in memory and read from there, and each later write, Save and the destructor try the file
// again, without waiting for a lock, and write everything that waits in one commit. One log
// line says when the file stops taking writes, one when it takes them again.
//
// A damaged file, or another program's database, is moved aside to its name + ".damaged-" + a
// timestamp and a fresh one is started, with one log line.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    struct Settings {
        // How long the first write waits for another program's lock. Retries never wait.
        std::chrono::milliseconds lockWait{2000};
    };

    // The clock only dates a damaged file that is set aside while opening; it is not kept.
    SqliteKeyValueStore(std::filesystem::path path, Log& log, const Clock& clock);
    SqliteKeyValueStore(std::filesystem::path path, Log& log, const Clock& clock, Settings settings);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // $XDG_DATA_HOME/sorting-game/options.db, else ~/.local/share/sorting-game/options.db;
    // empty when neither variable is set.
    static std::filesystem::path DefaultPath();
    static std::filesystem::path DefaultPath(const char* xdgDataHome, const char* home);

    const std::filesystem::path& GetPath() const { return _path; }

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetText(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetText(std::string_view key, std::string_view value) override;

    bool Save() override;
    bool IsDurable() const override { return _db != nullptr && _pending.Entries().empty(); }
    // How many keys wait in memory for the file.
    std::size_t PendingCount() const { return _pending.Entries().size(); }

protected:
    void BeginBatch() override { ++_batchDepth; }
    void EndBatch() override;

private:
    using Value = MemoryKeyValueStore::Value;
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* s) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Ok, Damaged, Unwritable };

    void Open(const Clock& clock);
    OpenResult TryOpen(std::string& why, std::chrono::milliseconds lockWait);
    void CloseDb();
    std::filesystem::path SetAside(const Clock& clock);
    bool ReadOnlySnapshot();
    std::optional<Value> Read(std::string_view key) const;
    std::optional<Value> Lookup(std::string_view key) const;
    void Write(std::string_view key, Value value);
    // Writes everything pending in one transaction; false when the file refused it.
    bool Commit(std::chrono::milliseconds lockWait);
    bool TryCommit(std::string& why);
    void ReportRefused(const std::string& why);

    std::filesystem::path _path;
    Log& _log;
    Settings _settings;
    Statement _select;
    Statement _upsert;
    Db _db; // declared after the statements, so they are finalised first
    // What the file held when it could only be read: serves the reads while _db is closed.
    MemoryKeyValueStore _snapshot;
    // Writes not yet committed to the file; they win over the file and the snapshot.
    MemoryKeyValueStore _pending;
    int _batchDepth = 0;
    bool _refused = false; // the file refused writes, and has not taken them since
    bool _usable = true;   // false without a path: everything lives in memory for the run
    mutable bool _readFailureLogged = false;
};

} // namespace engine
