/*
 * Turns JSON text into an ordered document, or into an empty optional and one error line whose
 * position is worked out from the parser's byte offset.
 */
#include "engine/assets/JsonReader.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine {

std::optional<nlohmann::ordered_json> JsonReader::Parse(std::string_view text, std::string_view fileName, Log& log) {
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points at the character where reading stopped.
        const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
        // For a newline at index 1 and a stop at index 4, the column is 4 - 1 = 3; without an
        // earlier newline it is at + 1.
        const std::size_t column = lineStart == std::string_view::npos || at == 0 ? at + 1 : at - lineStart;
        std::string what = e.what();
        // Cuts the library's own position prefix, since the log line already gives it; a message
        // without "column" before its first colon stays whole.
        if (const std::size_t c = what.find(": "); c != std::string::npos && what.find("column") < c) what.erase(0, c + 2);
        log.Error("malformed JSON in " + std::string(fileName) + " at line " + std::to_string(line) + ", column " +
                  std::to_string(column) + ": " + what);
    } catch (const nlohmann::json::exception& e) {
        log.Error("malformed JSON in " + std::string(fileName) + ": " + e.what());
    }
    return std::nullopt;
}

} // namespace engine
