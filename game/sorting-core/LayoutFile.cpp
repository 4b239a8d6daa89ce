/*
 * Turns layout JSON into typed values, checking the kind of each value before converting it, so a
 * wrong type gives false instead of an exception. ReadFile fetches the text, ParseJson makes an
 * object of it, and the Read functions pick out single keys. Failures end in Complain, which
 * writes the one log line.
 */
#include "game/sorting-core/LayoutFile.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/FileSource.h"

namespace game {

using engine::Vector2;

namespace {

// Exactly two numbers, whole or fractional: [1, 2.5] passes, [1] and [1, 2, 3] do not.
bool IsPair(const LayoutFile::Json& p) {
    return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
}

} // namespace

bool LayoutFile::ReadPositions(const Json& object, const char* key, std::vector<Vector2>& out,
                               std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    // Cleared only once the key is known to be a list. An empty list succeeds with no positions;
    // [[1, 2], [3]] fails but leaves (1, 2) in `out`, so the result must be checked before `out`
    // is used.
    out.clear();
    for (const Json& p : *it) {
        if (!IsPair(p)) {
            error = std::string("\"") + key + "\" holds an entry that is not [x, y]";
            return false;
        }
        out.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return true;
}

// On failure `out` is untouched, so a value set beforehand survives. The same holds for the three
// readers below, and none of them words an error; that is left to the caller.
bool LayoutFile::ReadPosition(const Json& object, const char* key, Vector2& out) {
    const auto it = object.find(key);
    if (it == object.end() || !IsPair(*it)) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

bool LayoutFile::ReadInt(const Json& object, const char* key, int& out) {
    const auto it = object.find(key);
    // A number written as 3.0 is refused here, while ReadNumber takes both 3 and 3.5.
    if (it == object.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

bool LayoutFile::ReadNumber(const Json& object, const char* key, float& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

bool LayoutFile::ReadText(const Json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    // An empty text counts as missing.
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<LayoutFile::Json> LayoutFile::ParseJson(std::string_view text,
                                                      std::string_view fileName,
                                                      std::string& error) {
    // The reader's own message is folded into the page's single line.
    engine::Log reader;
    // Echo is off so the reader's message is only collected; its last line becomes `error`.
    reader.SetEcho(false);
    auto json = engine::JsonReader::Parse(text, fileName, reader);
    if (!json) {
        error = reader.Lines().empty() ? std::string(fileName) + " is not JSON"
                                       : reader.Lines().back().message;
        return std::nullopt;
    }
    // The key readers look up names, so a top-level list or number is refused here.
    if (!json->is_object()) {
        error = std::string(fileName) + ": the top level is not an object";
        return std::nullopt;
    }
    return json;
}

void LayoutFile::Complain(engine::Log& log, const std::string& error, std::string_view page) {
    log.Error(error + "; " + std::string(page) + " uses its built-in layout");
}

std::optional<std::string> LayoutFile::ReadFile(const engine::FileSource& files,
                                                const std::string& path, std::string_view page,
                                                engine::Log& log) {
    const auto bytes = files.Read(path);
    if (!bytes) {
        Complain(log, path + " cannot be read", page);
        return std::nullopt;
    }
    // The size is passed along, so a zero byte does not cut the text short.
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

} // namespace game
