#pragma once

#include "engine/math/Vector2.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game {

// Reading a page's designer numbers from its Layouts/<game>.json: points are [x, y] in layout
// units. Each reader names the key and what is wrong with it in `error`.
class LayoutFile {
public:
    using Json = nlohmann::ordered_json;

    static bool ReadPoint(const Json& p, engine::Vector2& out);
    static bool ReadPositions(const Json& root, const char* key, std::vector<engine::Vector2>& out,
                              std::string& error);
    static bool ReadVector(const Json& root, const char* key, engine::Vector2& out, std::string& error);
    static bool ReadFloat(const Json& root, const char* key, float& out, std::string& error);
    static bool ReadInts(const Json& root, const char* key, std::vector<int>& out, std::string& error);

    // The JSON of the text, or nothing with `error` set to one line naming the file and the
    // fault (the JSON reader's own message folded in).
    static std::optional<Json> Parse(std::string_view text, std::string_view fileName, std::string& error);
    // The file's bytes as text, or nothing with `error` set.
    static std::optional<std::string> ReadText(const engine::FileSource& files, const std::string& path,
                                               std::string& error);
};

} // namespace game
