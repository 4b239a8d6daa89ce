#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine::test {

// SQLite's own verdict on a database file: "ok", its first complaint, or "cannot open".
// Read-write lets SQLite recover a write-ahead log left by a killed writer first.
inline std::string IntegrityCheck(const std::filesystem::path& p, bool readWrite) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    const int flags = readWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(p.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return answer;
}

} // namespace engine::test
