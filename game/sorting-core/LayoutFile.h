#pragma once

#include "engine/math/Vector2.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game {

// Reading a page's designer numbers from its Layouts/<game>.json. Each reader stops at the
// first fault and says what it was in `error`; the page then logs one line naming the file
// and the fault, and plays its built-in layout.
struct LayoutFile {
    using Json = nlohmann::ordered_json;

    // The list `key` of [x, y] pairs.
    static bool ReadPositions(const Json& object, const char* key, std::vector<engine::Vector2>& out,
                              std::string& error);
    // One [x, y] pair under `key`.
    static bool ReadPosition(const Json& object, const char* key, engine::Vector2& out);
    static bool ReadInt(const Json& object, const char* key, int& out);
    static bool ReadNumber(const Json& object, const char* key, float& out);
    // A non-empty text under `key`.
    static bool ReadText(const Json& object, const char* key, std::string& out);

    // The file's layout (read by `read`), or, with one log line naming the file and the fault,
    // `builtIn`. `page` names the page in that line ("the toys page").
    template <class Layout, class Read>
    static Layout Parse(std::string_view text, std::string_view fileName, std::string_view page,
                        engine::Log& log, Read read, Layout (*builtIn)()) {
        std::string error;
        if (const auto json = ParseJson(text, fileName, error)) {
            if (std::optional<Layout> layout = read(*json, error)) return std::move(*layout);
            error = std::string(fileName) + ": " + error;
        }
        Complain(log, error, page);
        return builtIn();
    }
    // The file's text, or nothing (with its log line) when it cannot be read.
    static std::optional<std::string> ReadFile(const engine::FileSource& files, const std::string& path,
                                               std::string_view page, engine::Log& log);

private:
    static std::optional<Json> ParseJson(std::string_view text, std::string_view fileName,
                                         std::string& error);
    static void Complain(engine::Log& log, const std::string& error, std::string_view page);
};

} // namespace game
