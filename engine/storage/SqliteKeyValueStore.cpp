/*
 * Keeps typed options in an SQLite file and falls back on memory whenever the file cannot take
 * them. Each setter goes through Write into _pending; outside a batch Commit then opens the file
 * if it is closed, and TryCommit writes all of _pending in one transaction. The getters go through
 * Lookup, which asks _pending first, then the open database, or _snapshot while there is none.
 * Open runs once, from the constructor, and settles which of these states the run starts in.
 * _refused links the parts: it makes retries skip the lock wait and limits the log to one line per
 * change of state.
 */
#include "engine/storage/SqliteKeyValueStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

using namespace std::chrono_literals;

// These numbers are stored in the type column of existing files, so they must keep their meaning;
// a new type needs a new number.
enum class ValueType { Int = 0, Float = 1, Text = 2 };

// Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Other failures, a lock or a full disk among them, count as refusals,
// which leave the file in place.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Fields are padded with zeros, so month 3 gives "03" and the names of files set aside sort by
// time.
std::string Stamp(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

// SQLite's texts (an integrity report) may run over several lines; a log entry is one.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// The value in columns (type, value) of a row, or nothing for a type this store never wrote.
std::optional<MemoryKeyValueStore::Value> RowValue(sqlite3_stmt* s, int typeColumn) {
    // A number outside the enum matches no case and ends at the nullopt below, so the caller's
    // default is used.
    switch (static_cast<ValueType>(sqlite3_column_int(s, typeColumn))) {
    case ValueType::Int: {
        const sqlite3_int64 v = sqlite3_column_int64(s, typeColumn + 1);
        // SQLite integers have 64 bits. A stored 3000000000 does not fit an int and counts as no
        // value instead of wrapping to a negative one.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
        return std::nullopt;
    }
    case ValueType::Float: return static_cast<float>(sqlite3_column_double(s, typeColumn + 1));
    case ValueType::Text: {
        // The text is fetched before its length, the order SQLite asks for, because fetching may
        // convert the value and change its byte count. Using the length keeps text with embedded
        // zero bytes whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, typeColumn + 1));
        const int n = sqlite3_column_bytes(s, typeColumn + 1);
        return std::string(text ? text : "", static_cast<std::size_t>(n));
    }
    }
    return std::nullopt;
}

// A file: URI for the path, for the parameters a plain path cannot carry.
std::string FileUri(const std::filesystem::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // The bytes must be unsigned: 0xC3 has to give the indexes 12 and 3, while a signed char would
    // give a negative one. A '?' (0x3F) becomes %3F, so it cannot start the parameters early.
    for (const unsigned char c : path.string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
            c == '-' || c == '_') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri;
}

} // namespace

// The v2 close tolerates statements that are still alive and frees the connection after the last
// of them. TryOpen relies on this when it closes while a local Statement is still in scope.
void SqliteKeyValueStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

std::filesystem::path SqliteKeyValueStore::DefaultPath(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is ignored, as if unset, and HOME is tried next. With "/data" the
    // result is /data/sorting-game/options.db; with "data" and HOME "/home/u" it is
    // /home/u/.local/share/sorting-game/options.db.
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
    : SqliteKeyValueStore(std::move(path), log, clock, Settings{}) {}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path, Log& log, const Clock& clock, Settings settings)
    : _path(std::move(path)), _log(log), _settings(settings) {
    Open(clock);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // A last try, allowed to wait for a lock once, so a run that ends while another program
    // holds the file still leaves its progress there.
    _batchDepth = 0;
    if (_usable && !Commit(_settings.lockWait))
        _log.Error("options database " + _path.string() + ": changes to " + std::to_string(PendingCount()) +
                   " keys could not be written before the end; this run's progress is lost");
    CloseDb();
}

// Can be called again on a closed store, since resetting an empty pointer does nothing. _pending
// and _snapshot are left alone, so reads go on from memory.
void SqliteKeyValueStore::CloseDb() {
    _select.reset();
    _upsert.reset();
    _db.reset();
}

void SqliteKeyValueStore::Open(const Clock& clock) {
    if (_path.empty()) {
        // Commit gives up early from now on, so no write tries to open an empty path.
        _usable = false;
        _log.Warning("options database (none) cannot be used (no place for it: neither XDG_DATA_HOME nor HOME is "
                     "set); options are kept in memory for this run");
        return;
    }
    std::error_code ec;
    // Something cut the file to nothing; there is nothing left to set aside, but it is said.
    // (A new file stays empty while its write-ahead log holds everything.)
    const auto sizeOf = [&ec](const std::filesystem::path& p) {
        return std::filesystem::is_regular_file(p, ec) ? std::filesystem::file_size(p, ec) : std::uintmax_t{0};
    };
    // A file that does not exist fails the first test, so a first run gives no warning. A missing
    // -wal file counts as size 0.
    if (std::filesystem::is_regular_file(_path, ec) && sizeOf(_path) == 0 && sizeOf(_path.string() + "-wal") == 0)
        _log.Warning("options database " + _path.string() + " was empty (0 bytes); it starts afresh");
    std::string why;
    OpenResult r = TryOpen(why, _settings.lockWait);
    if (r == OpenResult::Damaged) {
        // The file must be closed before it is renamed, or the connection would go on using the
        // moved file.
        CloseDb();
        const std::filesystem::path aside = SetAside(clock);
        if (aside.empty()) {
            // The damaged file still holds the name. No snapshot is taken from it, so reads see
            // only what this run sets, and later writes try the file without waiting.
            _refused = true;
            _log.Warning("options database " + _path.string() + " is damaged (" + why +
                         ") and could not be moved aside; options are kept in memory for this run");
            return;
        }
        std::string again;
        // The second try finds no file under the name and creates one. It is not set aside again
        // if this fails too; the code below treats it as a file that cannot be written.
        r = TryOpen(again, _settings.lockWait);
        if (r == OpenResult::Ok) {
            _log.Warning("options database " + _path.string() + " is damaged (" + why + "); moved aside to " +
                         aside.string() + " and started empty");
            return;
        }
        why = "it was damaged and moved aside to " + aside.string() + ", then a fresh one failed: " + again;
    }
    if (r == OpenResult::Ok) return;

    CloseDb();
    // Set before any write, so the first one does not wait for a lock the opening has already
    // waited for, and so a later success is logged by Commit.
    _refused = true;
    if (ReadOnlySnapshot())
        _log.Warning("options database " + _path.string() + " cannot be written (" + why + "); its " +
                     std::to_string(_snapshot.Entries().size()) +
                     " stored keys are read, changes are kept in memory and written once it takes them");
    else
        _log.Warning("options database " + _path.string() + " cannot be used (" + why +
                     "); options are kept in memory, and it is tried again at each change");
}

// Expects _db to be closed. On Ok the connection and both statements are ready; on any other
// result _db is empty and why holds the reason for the log. Damaged is only a verdict: moving the
// file is left to Open, and Commit does not do it.
SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(std::string& why, std::chrono::milliseconds lockWait) {
    std::error_code ec;
    // Checked before any folder is made for it: such a path could never be opened.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const std::string full = std::filesystem::absolute(_path, ec).string();
    if (vfs && full.size() >= static_cast<std::size_t>(vfs->mxPathname)) {
        why = "its path is longer than the " + std::to_string(vfs->mxPathname) + " bytes SQLite takes";
        return OpenResult::Unwritable;
    }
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
    // SQLite usually hands back a connection even when opening fails, and it must be closed as
    // well, so _db takes it before rc is looked at.
    _db.reset(raw);
    auto fail = [&](int code) {
        // The message belongs to the connection, so it is copied before CloseDb. It is added only
        // when it says more than the general text for the code.
        why = sqlite3_errstr(code);
        if (_db) {
            const char* msg = sqlite3_errmsg(_db.get());
            if (msg && why != msg) why += std::string(": ") + msg;
        }
        why = OneLine(why);
        const OpenResult result = IsDamage(code) ? OpenResult::Damaged : OpenResult::Unwritable;
        CloseDb();
        return result;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(_db.get(), 1);
    // SQLite may open a write-protected file read-only and still report success, despite the
    // READWRITE flag, so the connection is asked.
    if (sqlite3_db_readonly(_db.get(), "main") == 1) {
        CloseDb();
        why = "it is read-only";
        return OpenResult::Unwritable;
    }
    sqlite3_busy_timeout(_db.get(), static_cast<int>(lockWait.count()));

    // Checked before anything writes, so a damaged file is set aside untouched.
    {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(_db.get(), "PRAGMA quick_check", -1, &s, nullptr);
        Statement check(s);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // A sound file answers with the single row "ok". Otherwise each row describes a problem,
        // and the first is enough for the log.
        if (!text || std::string_view(text) != "ok") {
            why = OneLine(std::string("integrity check: ") + (text ? text : "no answer"));
            CloseDb();
            return OpenResult::Damaged;
        }
    }
    // Another program's database is not ours to add a table to, nor to switch to our journal.
    {
        sqlite3_stmt* s = nullptr;
        // The first count covers the schema entries except SQLite's own, whose names start with
        // "sqlite_"; the escape makes that underscore literal. CASE gives NULL for other names,
        // which count skips. A new file gives 0 and 0 and passes; a database with two foreign
        // tables gives 2 and 0 and is turned away.
        rc = sqlite3_prepare_v2(_db.get(),
                                "SELECT count(*), count(CASE WHEN name = 'kv' THEN 1 END) FROM sqlite_schema "
                                "WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'",
                                -1, &s, nullptr);
        Statement schema(s);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(schema.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const int tables = sqlite3_column_int(schema.get(), 0);
        const bool hasKv = sqlite3_column_int(schema.get(), 1) > 0;
        schema.reset();
        if (tables > 0 && !hasKv) {
            why = "it is another program's database: it has no table kv";
            CloseDb();
            return OpenResult::Damaged;
        }
        if (hasKv) {
            s = nullptr;
            // The statement is never stepped: preparing it is enough to make SQLite resolve the
            // three column names. A missing column gives SQLITE_ERROR; other codes, such as a
            // lock, say nothing about the table's shape and go to fail.
            rc = sqlite3_prepare_v2(_db.get(), "SELECT key, type, value FROM kv LIMIT 0", -1, &s, nullptr);
            Statement shape(s);
            if (rc == SQLITE_ERROR) {
                why = "its table kv is not an options table: " + OneLine(sqlite3_errmsg(_db.get()));
                shape.reset();
                CloseDb();
                return OpenResult::Damaged;
            }
            if (rc != SQLITE_OK) return fail(rc);
        }
    }

    // The value column has no declared type, so SQLite stores each value as it was bound, without
    // converting text that looks like a number.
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
    if (rc != SQLITE_OK) return fail(rc);
    s = nullptr;
    // A key that already has a row gets the new type along with the new value, so an option can
    // change from int to text.
    rc = sqlite3_prepare_v2(_db.get(),
                            "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, &s, nullptr);
    _upsert.reset(s);
    if (rc != SQLITE_OK) return fail(rc);
    return OpenResult::Ok;
}

// Returns the new path, or an empty one when the rename fails and the file is still in place.
std::filesystem::path SqliteKeyValueStore::SetAside(const Clock& clock) {
    const std::string base = _path.string() + ".damaged-" + Stamp(clock.LocalNow());
    std::filesystem::path target = base;
    std::error_code ec;
    // Two files set aside within the same second must not overwrite each other: the second gets
    // "-2" after the stamp, the third "-3".
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(_path, target, ec);
    if (ec) return {};
    // The journal files belong to the damaged file; a fresh database must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        // The suffix goes after the new name, because SQLite looks for a log under the database's
        // name plus "-wal"; the moved set still fits together.
        const std::filesystem::path side = _path.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
    }
    return target;
}

// Fills _snapshot from a file that can be read but not opened for writing. False means nothing was
// read and _snapshot is empty.
bool SqliteKeyValueStore::ReadOnlySnapshot() {
    _snapshot.Clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_path, ec)) return false;
    auto readAll = [this](const std::string& name, int flags) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_READONLY, nullptr);
        Db db(raw);
        if (rc != SQLITE_OK) return false;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db.get(), "SELECT key, type, value FROM kv", -1, &s, nullptr) != SQLITE_OK) return false;
        Statement rows(s);
        // Rows are gathered here first, so a read that breaks off halfway leaves nothing in
        // _snapshot and the second attempt starts clean.
        MemoryKeyValueStore read;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
            // A row whose type or range RowValue turns down is skipped; the others are still read.
            if (auto v = RowValue(s, 1)) read.Set(key, std::move(*v));
        }
        if (step != SQLITE_DONE) return false;
        for (const auto& [key, value] : read.Entries()) _snapshot.Set(key, value);
        return true;
    };
    if (readAll(_path.string(), 0)) return true;
    // A write-ahead database in a folder that takes no new files cannot be opened the usual
    // way; with no log beside it, the file alone holds everything and can be read as it is.
    const std::filesystem::path wal = _path.string() + "-wal";
    const bool walHoldsData = std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0;
    // With immutable=1 SQLite takes no locks and does not look at the log, so a log with data
    // would mean missing changes; in that case the read is given up. SQLITE_OPEN_URI is needed for
    // the parameter to be understood.
    return !walHoldsData && readAll(FileUri(_path) + "?immutable=1", SQLITE_OPEN_URI);
}

// Needs an open _db, since _select exists only with it. A missing key, an unknown type and a
// failed read all give nullopt.
std::optional<SqliteKeyValueStore::Value> SqliteKeyValueStore::Read(std::string_view key) const {
    sqlite3_stmt* s = _select.get();
    sqlite3_reset(s);
    // SQLITE_STATIC means SQLite does not copy the key, so its bytes must stay valid until the
    // bindings are cleared below.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    std::optional<Value> result;
    if (rc == SQLITE_ROW) {
        result = RowValue(s, 0);
    } else if (rc != SQLITE_DONE && !_readFailureLogged) {
        _readFailureLogged = true;
        _log.Error("options database " + _path.string() + ": a read failed (" +
                   OneLine(sqlite3_errmsg(_db.get())) + "); the default is used");
    }
    // Resetting ends the read transaction; left open, it would hold back checkpoints of the log.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

std::optional<SqliteKeyValueStore::Value> SqliteKeyValueStore::Lookup(std::string_view key) const {
    const auto& pending = _pending.Entries();
    // A waiting write is newer than whatever the file holds, so it must be found first.
    if (auto it = pending.find(key); it != pending.end()) return it->second;
    if (_db) return Read(key);
    const auto& snapshot = _snapshot.Entries();
    if (auto it = snapshot.find(key); it != snapshot.end()) return it->second;
    return std::nullopt;
}

void SqliteKeyValueStore::Write(std::string_view key, Value value) {
    // The value is kept in memory before the file is tried, so a refusal loses nothing and the
    // next getter already sees it.
    _pending.Set(key, std::move(value));
    if (_batchDepth == 0) Commit(_refused ? 0ms : _settings.lockWait);
}

void SqliteKeyValueStore::EndBatch() {
    // Only the outermost batch commits: with two nested batches the first call takes the depth
    // from 2 to 1 and the second from 1 to 0, which writes. A call without an open batch does
    // nothing.
    if (_batchDepth > 0 && --_batchDepth == 0) Commit(_refused ? 0ms : _settings.lockWait);
}

bool SqliteKeyValueStore::Commit(std::chrono::milliseconds lockWait) {
    // Tested before _usable, so having nothing to write counts as success even without a path.
    if (_pending.Entries().empty()) return true;
    if (!_usable) return false;
    std::string why;
    if (!_db) {
        // A damaged file found now is left where it is: what this run holds stays in memory.
        if (TryOpen(why, lockWait) != OpenResult::Ok) {
            CloseDb();
            ReportRefused(why);
            return false;
        }
        // The open database answers reads from here on, so the old copy is dropped.
        _snapshot.Clear();
    }
    // Set on each commit because the connection may have been opened with another wait, such as
    // 2000 ms at the start and 0 for a retry.
    sqlite3_busy_timeout(_db.get(), static_cast<int>(lockWait.count()));
    // After a refusal the log of changes may be what no longer fits (a full disk, a size
    // limit): folding it into the file first lets the retry write from its start.
    if (_refused) sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (!TryCommit(why)) {
        // The connection stays: the file still answers reads, and the retry uses it.
        ReportRefused(why);
        return false;
    }
    const std::size_t written = _pending.Entries().size();
    // Cleared only after COMMIT has succeeded; earlier, a failure would lose the values.
    _pending.Clear();
    if (_refused) {
        _refused = false;
        _log.Info("options database " + _path.string() + " takes writes again; the " + std::to_string(written) +
                  " keys kept in memory are written");
    }
    return true;
}

bool SqliteKeyValueStore::TryCommit(std::string& why) {
    sqlite3* db = _db.get();
    auto failed = [&] {
        // The message is read first, because ROLLBACK would replace it. If BEGIN itself failed
        // there is nothing to roll back, and that error is ignored.
        why = OneLine(sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock at once, so another writer shows up here and not in the
    // middle of the rows.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    sqlite3_stmt* s = _upsert.get();
    for (const auto& [key, value] : _pending.Entries()) {
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Int));
            sqlite3_bind_int64(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Float));
            // Every float fits a double exactly, so the cast back in RowValue returns the same
            // number.
            sqlite3_bind_double(s, 3, static_cast<double>(*f));
        } else {
            const std::string& t = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, static_cast<int>(ValueType::Text));
            sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        }
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        // One failed row undoes the whole transaction; _pending is untouched and goes out complete
        // next time.
        if (rc != SQLITE_DONE) return failed();
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    return true;
}

void SqliteKeyValueStore::ReportRefused(const std::string& why) {
    // Only the first refusal is logged; the flag stays set until Commit succeeds.
    if (_refused) return;
    _refused = true;
    _log.Warning("options database " + _path.string() + " refused a write (" + why +
                 "); changes are kept in memory and written once it takes them again");
}

// Unlike the getters, this counts a row of any type, so a key can exist while a getter returns its
// default.
bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    if (_pending.HasKey(key)) return true;
    if (!_db) return _snapshot.HasKey(key);
    sqlite3_stmt* s = _select.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return found;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto v = Lookup(key);
    // The stored type must match: a key set as float 2.0 gives the default here, not 2. GetFloat
    // and GetText are equally strict.
    const int* i = v ? std::get_if<int>(&*v) : nullptr;
    return i ? *i : defaultValue;
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto v = Lookup(key);
    const float* f = v ? std::get_if<float>(&*v) : nullptr;
    return f ? *f : defaultValue;
}

std::string SqliteKeyValueStore::GetText(std::string_view key, std::string_view defaultValue) const {
    auto v = Lookup(key);
    std::string* t = v ? std::get_if<std::string>(&*v) : nullptr;
    return t ? std::move(*t) : std::string(defaultValue);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SqliteKeyValueStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqliteKeyValueStore::SetText(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool SqliteKeyValueStore::Save() {
    // Inside a batch nothing is written, so waiting changes make the result false. The answer
    // comes from IsDurable because Commit also returns true when nothing waits, even with the file
    // closed.
    if (_batchDepth == 0) Commit(0ms);
    return IsDurable();
}

} // namespace engine
