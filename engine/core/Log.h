#pragma once

#include <cstddef>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context; // name of the object the line is about, empty when none
};

// The engine's log: writes to stderr (unless muted) and an optional file, and keeps the last
// lines in memory so tests and the game can read them back.
class Log {
public:
    explicit Log(std::size_t capacity = 512) : _capacity(capacity) {}

    void Info(std::string_view message, std::string_view context = {}) { Write(LogLevel::Info, message, context); }
    void Warning(std::string_view message, std::string_view context = {}) { Write(LogLevel::Warning, message, context); }
    void Error(std::string_view message, std::string_view context = {}) { Write(LogLevel::Error, message, context); }
    void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // Also write every line to this file (appending). Returns false when it cannot be opened.
    bool OpenFile(const std::string& path);
    void SetEcho(bool toStderr) { _echo = toStderr; }

    const std::deque<LogEntry>& Lines() const { return _lines; }
    // True when a kept line at the given level contains the text.
    bool Contains(std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

    static std::string_view LevelName(LogLevel level);
    static std::string Format(const LogEntry& entry);

private:
    std::size_t _capacity;
    bool _echo = true;
    std::deque<LogEntry> _lines;
    std::ofstream _file;
};

} // namespace engine
