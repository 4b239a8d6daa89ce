#pragma once

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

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
// Every Set is its own committed transaction with synchronous=FULL in WAL mode, so a value is
// on disk when the call returns and survives a crash or a power cut; Save has nothing left to
// flush. Reads go to the file each time (prepared statements; keys are bound as data).
//
// A damaged file is moved aside to its name + ".damaged-" + a timestamp and a fresh one is
// started; a location that cannot be written keeps the options in memory for the run. Each
// says so in one log line, and the game goes on.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    // The clock only dates a damaged file that is set aside while opening; it is not kept.
    SqliteKeyValueStore(std::filesystem::path path, Log& log, const Clock& clock);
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
    bool IsDurable() const override { return _db != nullptr; }

private:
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
    OpenResult TryOpen(std::string& why);
    void CloseDb();
    std::filesystem::path SetAside(const Clock& clock);
    void FallBackToMemory(const std::string& why);
    std::optional<MemoryKeyValueStore::Value> Read(std::string_view key) const;
    void Write(std::string_view key, const MemoryKeyValueStore::Value& value);

    std::filesystem::path _path;
    Log& _log;
    Statement _select;
    Statement _upsert;
    Db _db; // declared after the statements, so they are finalised first
    MemoryKeyValueStore _memory; // serves every call once the file is out of use
    mutable bool _readFailureLogged = false;
};

} // namespace engine
