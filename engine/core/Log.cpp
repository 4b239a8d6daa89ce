/*
 * Turns a message into an entry, writes it as one formatted line to stderr and the open file, and
 * keeps it in a bounded list that the queries scan.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

// A warning "low" with context "lamp" gives "[warning] low (lamp)"; without a context the
// parentheses are left out.
std::string Log::Format(const LogEntry& e) {
    std::string s = "[";
    s += LevelName(e.level);
    s += "] ";
    s += e.message;
    if (!e.context.empty()) {
        s += " (";
        s += e.context;
        s += ")";
    }
    return s;
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    LogEntry entry{level, std::string(message), std::string(context)};
    if (_echo || _file.is_open()) {
        const std::string line = Format(entry);
        if (_echo) std::fprintf(stderr, "%s\n", line.c_str());
        // Flushed per line, so what was logged before a crash has already left the stream's
        // buffer.
        if (_file.is_open()) _file << line << '\n' << std::flush;
    }
    // Moved only now, because Format above still needs the entry; the oldest entries then make
    // room.
    _lines.push_back(std::move(entry));
    while (_lines.size() > _capacity) _lines.pop_front();
}

bool Log::OpenFile(const std::string& path) {
    _file.open(path, std::ios::app);
    if (!_file.is_open()) {
        Error("cannot open the log file " + path);
        return false;
    }
    return true;
}

bool Log::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

std::size_t Log::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace engine
