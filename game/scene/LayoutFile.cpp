/*
 * Turns the text of a page's layout file into checked values. ReadText fetches the bytes, Parse
 * makes a JSON tree of them, and the typed readers each take one key out of that tree. Failure
 * comes back as false or an empty optional with the reason in `error`. Success leaves `error`
 * untouched, so callers must go by the return value. ReadPoint sets no message itself; the readers
 * that call it add one with the key.
 */
#include "game/scene/LayoutFile.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/FileSource.h"

namespace game {

using engine::Vector2;

bool LayoutFile::ReadPoint(const Json& p, Vector2& out) {
    // The size test runs before the indexing, so [3] is refused without touching p[1], and `out`
    // keeps its old value.
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out = {p[0].get<float>(), p[1].get<float>()};
    return true;
}

bool LayoutFile::ReadPositions(const Json& root, const char* key, std::vector<Vector2>& out,
                               std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    // Cleared only once the key is known to hold a list: a missing key leaves the caller's old
    // points, while a bad third entry leaves the first two new ones in `out`.
    out.clear();
    for (const Json& p : *it) {
        Vector2 v;
        if (!ReadPoint(p, v)) {
            error = std::string("\"") + key + "\" holds an entry that is not [x, y]";
            return false;
        }
        out.push_back(v);
    }
    return true;
}

bool LayoutFile::ReadVector(const Json& root, const char* key, Vector2& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !ReadPoint(*it, out)) {
        error = std::string("\"") + key + "\" is missing or not [x, y]";
        return false;
    }
    return true;
}

bool LayoutFile::ReadFloat(const Json& root, const char* key, float& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_number()) {
        error = std::string("\"") + key + "\" is missing or not a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

bool LayoutFile::ReadInts(const Json& root, const char* key, std::vector<int>& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    out.clear();
    for (const Json& n : *it) {
        // A number written as 3.0 is parsed as floating point and refused here; 3 passes.
        if (!n.is_number_integer()) {
            error = std::string("\"") + key + "\" holds an entry that is not a whole number";
            return false;
        }
        out.push_back(n.get<int>());
    }
    return true;
}

std::optional<LayoutFile::Json> LayoutFile::Parse(std::string_view text, std::string_view fileName,
                                                  std::string& error) {
    engine::Log reader;
    reader.SetEcho(false);
    auto json = engine::JsonReader::Parse(text, fileName, reader);
    if (!json)
        error = reader.Lines().empty() ? std::string(fileName) + " is not JSON" : reader.Lines().back().message;
    return json;
}

std::optional<std::string> LayoutFile::ReadText(const engine::FileSource& files, const std::string& path,
                                                std::string& error) {
    const auto bytes = files.Read(path);
    if (!bytes) {
        error = path + " cannot be read";
        return std::nullopt;
    }
    // The length is passed along because the bytes carry no terminator, and a zero byte inside
    // them must not cut the text short.
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

} // namespace game
