#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

enum class ValueType { Int = 0, Float = 1, Text = 2 };

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string Stamp(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

} // namespace

void SqliteKeyValueStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

std::filesystem::path SqliteKeyValueStore::DefaultPath(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        base = xdgDataHome;
    else if (home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return base / "sorting-game" / "options.db";
}

std::filesystem::path SqliteKeyValueStore::DefaultPath() {
    return DefaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path, Log& log, const Clock& clock)
    : _path(std::move(path)), _log(log) {
    Open(clock);
}

SqliteKeyValueStore::~SqliteKeyValueStore() { CloseDb(); }

void SqliteKeyValueStore::CloseDb() {
    _select.reset();
    _upsert.reset();
    _db.reset();
}

void SqliteKeyValueStore::Open(const Clock& clock) {
    if (_path.empty()) {
        FallBackToMemory("no place for it: neither XDG_DATA_HOME nor HOME is set");
        return;
    }
    std::string why;
    OpenResult r = TryOpen(why);
    if (r == OpenResult::Damaged) {
        CloseDb();
        const std::filesystem::path aside = SetAside(clock);
        if (aside.empty()) {
            FallBackToMemory("it is damaged (" + why + ") and could not be moved aside");
            return;
        }
        std::string again;
        r = TryOpen(again);
        if (r == OpenResult::Ok) {
            _log.Warning("options database " + _path.string() + " is damaged (" + why + "); moved aside to " +
                         aside.string() + " and started empty");
            return;
        }
        why = "it was damaged and moved aside to " + aside.string() + ", then a fresh one failed: " + again;
    }
    if (r != OpenResult::Ok) FallBackToMemory(why);
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(std::string& why) {
    std::error_code ec;
    const std::filesystem::path dir = _path.parent_path();
    if (!dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            why = "cannot create " + dir.string() + ": " + ec.message();
            return OpenResult::Unwritable;
        }
    }
    if (std::filesystem::exists(_path, ec) && !std::filesystem::is_regular_file(_path, ec)) {
        why = "it is not a regular file";
        return OpenResult::Unwritable;
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(_path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db.reset(raw);
    auto fail = [&](int code) {
        why = sqlite3_errstr(code);
        if (_db) {
            const char* msg = sqlite3_errmsg(_db.get());
            if (msg && why != msg) why += std::string(": ") + msg;
        }
        const OpenResult result = IsDamage(code) ? OpenResult::Damaged : OpenResult::Unwritable;
        CloseDb();
        return result;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(_db.get(), 1);
    if (sqlite3_db_readonly(_db.get(), "main") == 1) {
        CloseDb();
        why = "it is read-only";
        return OpenResult::Unwritable;
    }
    sqlite3_busy_timeout(_db.get(), 2000);

    // Checked before anything writes, so a damaged file is set aside untouched.
    {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(_db.get(), "PRAGMA quick_check", -1, &s, nullptr);
        Statement check(s);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!text || std::string_view(text) != "ok") {
            why = std::string("integrity check: ") + (text ? text : "no answer");
            CloseDb();
            return OpenResult::Damaged;
        }
    }

    const char* setup = "PRAGMA journal_mode=WAL;"
                        "PRAGMA synchronous=FULL;"
                        "CREATE TABLE IF NOT EXISTS kv ("
                        " key TEXT PRIMARY KEY NOT NULL,"
                        " type INTEGER NOT NULL,"
                        " value) WITHOUT ROWID;";
    rc = sqlite3_exec(_db.get(), setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(_db.get(), "SELECT type, value FROM kv WHERE key = ?1", -1, &s, nullptr);
    _select.reset(s);
    if (rc != SQLITE_OK) return fail(rc == SQLITE_ERROR ? SQLITE_FORMAT : rc); // a table not shaped like ours
    s = nullptr;
    rc = sqlite3_prepare_v2(_db.get(),
                            "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, &s, nullptr);
    _upsert.reset(s);
    if (rc != SQLITE_OK) return fail(rc == SQLITE_ERROR ? SQLITE_FORMAT : rc);
    return OpenResult::Ok;
}

std::filesystem::path SqliteKeyValueStore::SetAside(const Clock& clock) {
    const std::string base = _path.string() + ".damaged-" + Stamp(clock.LocalNow());
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(_path, target, ec);
    if (ec) return {};
    // The journal files belong to the damaged file; a fresh database must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path side = _path.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
    }
    return target;
}

void SqliteKeyValueStore::FallBackToMemory(const std::string& why) {
    _log.Warning("options database " + (_path.empty() ? std::string("(none)") : _path.string()) +
                 " cannot be used (" + why + "); options are kept in memory for this run");
}

std::optional<MemoryKeyValueStore::Value> SqliteKeyValueStore::Read(std::string_view key) const {
    sqlite3_stmt* s = _select.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    std::optional<MemoryKeyValueStore::Value> result;
    if (rc == SQLITE_ROW) {
        switch (static_cast<ValueType>(sqlite3_column_int(s, 0))) {
        case ValueType::Int: {
            const sqlite3_int64 v = sqlite3_column_int64(s, 1);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                result = static_cast<int>(v);
            break;
        }
        case ValueType::Float: result = static_cast<float>(sqlite3_column_double(s, 1)); break;
        case ValueType::Text: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            const int n = sqlite3_column_bytes(s, 1);
            result = std::string(text ? text : "", static_cast<std::size_t>(n));
            break;
        }
        }
    } else if (rc != SQLITE_DONE && !_readFailureLogged) {
        _readFailureLogged = true;
        _log.Error("options database " + _path.string() + ": a read failed (" + sqlite3_errmsg(_db.get()) +
                   "); the default is used");
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

void SqliteKeyValueStore::Write(std::string_view key, const MemoryKeyValueStore::Value& value) {
    if (!_db) {
        _memory.Set(key, value);
        return;
    }
    sqlite3_stmt* s = _upsert.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Int));
        sqlite3_bind_int64(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Float));
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
        const std::string& t = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Text));
        sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return;

    // The file stopped taking writes (disk full, removed, I/O error): carry on in memory with
    // everything it held, so nothing the game wrote is lost for the rest of the run.
    const std::string why = sqlite3_errmsg(_db.get());
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(_db.get(), "SELECT key FROM kv", -1, &all, nullptr) == SQLITE_OK) {
        Statement keys(all);
        std::vector<std::string> names;
        while (sqlite3_step(all) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            names.emplace_back(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
        }
        keys.reset();
        for (const std::string& k : names)
            if (auto v = Read(k)) _memory.Set(k, std::move(*v));
    }
    CloseDb();
    _memory.Set(key, value);
    FallBackToMemory("a write failed: " + why);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    if (!_db) return _memory.HasKey(key);
    sqlite3_stmt* s = _select.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return found;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    if (!_db) return _memory.GetInt(key, defaultValue);
    auto v = Read(key);
    const int* i = v ? std::get_if<int>(&*v) : nullptr;
    return i ? *i : defaultValue;
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!_db) return _memory.GetFloat(key, defaultValue);
    auto v = Read(key);
    const float* f = v ? std::get_if<float>(&*v) : nullptr;
    return f ? *f : defaultValue;
}

std::string SqliteKeyValueStore::GetText(std::string_view key, std::string_view defaultValue) const {
    if (!_db) return _memory.GetText(key, defaultValue);
    auto v = Read(key);
    std::string* t = v ? std::get_if<std::string>(&*v) : nullptr;
    return t ? std::move(*t) : std::string(defaultValue);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SqliteKeyValueStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqliteKeyValueStore::SetText(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool SqliteKeyValueStore::Save() { return _db != nullptr; }

} // namespace engine
