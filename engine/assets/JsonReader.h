#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace engine {

class Log;

// Parses JSON keeping object keys in file order. A malformed text gives nothing and one log
// line with the file's name, the line and column, and what was wrong.
class JsonReader {
public:
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view fileName, Log& log);
};

} // namespace engine
