#include "game/pages/tower/TowerLayout.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/FileSource.h"

#include <cmath>
#include <optional>
#include <utility>

namespace game::tower {

using engine::Vector2;
using Json = nlohmann::ordered_json;

TowerLayout TowerLayout::BuiltIn() {
    TowerLayout l;
    l.EasyShapesPositions = {{170, 330}, {520, 360}, {860, 310}, {250, 20}, {590, 50}, {900, -20}};
    l.HardShapesPositions = {{110, 370}, {430, 390}, {750, 360}, {250, 100},
                             {570, 110}, {890, 80},  {130, -190}, {460, -200}};
    l.Tower1Shapes = {{0, -380}, {0, -110}, {0, 160}};
    l.Tower2Shapes = {{0, -390}, {0, -150}, {0, 90}, {0, 330}};
    l.Tower3Shapes = {{0, -410}, {0, -205}, {0, 0}, {0, 205}, {0, 410}};
    l.TowerBaseY = -560;
    l.CatPosition = {-830, -540};
    l.MousePath = {0, -555};
    l.CometPosition = {0, 430};
    l.GroundY = -550;
    return l;
}

namespace {

bool ReadPoint(const Json& p, Vector2& out) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out = {p[0].get<float>(), p[1].get<float>()};
    return true;
}

bool ReadPositions(const Json& root, const char* key, std::vector<Vector2>& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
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

bool ReadVector(const Json& root, const char* key, Vector2& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !ReadPoint(*it, out)) {
        error = std::string("\"") + key + "\" is missing or not [x, y]";
        return false;
    }
    return true;
}

bool ReadFloat(const Json& root, const char* key, float& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_number()) {
        error = std::string("\"") + key + "\" is missing or not a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

std::optional<TowerLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    TowerLayout l;
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"EasyShapesPositions", &l.EasyShapesPositions}, {"HardShapesPositions", &l.HardShapesPositions},
        {"Tower1Shapes", &l.Tower1Shapes},               {"Tower2Shapes", &l.Tower2Shapes},
        {"Tower3Shapes", &l.Tower3Shapes},
    };
    for (const auto& [key, list] : lists)
        if (!ReadPositions(root, key, *list, error)) return std::nullopt;
    if (!ReadFloat(root, "TowerBaseY", l.TowerBaseY, error) ||
        !ReadVector(root, "CatPosition", l.CatPosition, error) ||
        !ReadVector(root, "MousePath", l.MousePath, error) ||
        !ReadVector(root, "CometPosition", l.CometPosition, error) ||
        !ReadFloat(root, "GroundY", l.GroundY, error))
        return std::nullopt;
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

std::string TowerLayout::Validate() const {
    auto within = [](const char* key, const std::vector<Vector2>& list, std::size_t most) -> std::string {
        if (list.empty() || list.size() > most)
            return std::string("\"") + key + "\" holds " + std::to_string(list.size()) +
                   " positions, not 1 to " + std::to_string(most);
        const float x = SafeHalfWidth - FigureSize / 2, y = SafeHalfHeight - FigureSize / 2;
        for (const Vector2& p : list)
            if (std::abs(p.x) > x || std::abs(p.y) > y)
                return std::string("\"") + key + "\" puts a figure at (" + std::to_string(static_cast<int>(p.x)) +
                       ", " + std::to_string(static_cast<int>(p.y)) + "), partly off some screens";
        return {};
    };
    auto exactly = [](const char* key, const std::vector<Vector2>& list, std::size_t need) -> std::string {
        if (list.size() == need) return {};
        return std::string("\"") + key + "\" holds " + std::to_string(list.size()) + " holes, not " +
               std::to_string(need);
    };
    for (const std::string& e : {within("EasyShapesPositions", EasyShapesPositions, MaxEasyShapes),
                                 within("HardShapesPositions", HardShapesPositions, MaxHardShapes),
                                 exactly("Tower1Shapes", Tower1Shapes, 3), exactly("Tower2Shapes", Tower2Shapes, 4),
                                 exactly("Tower3Shapes", Tower3Shapes, 5)})
        if (!e.empty()) return e;
    return {};
}

TowerLayout TowerLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    // The reader's own message is folded into this page's single line.
    engine::Log reader;
    reader.SetEcho(false);
    std::string error;
    if (const auto json = engine::JsonReader::Parse(text, fileName, reader)) {
        if (auto layout = Read(*json, error)) return std::move(*layout);
        error = std::string(fileName) + ": " + error;
    } else {
        error = reader.Lines().empty() ? std::string(fileName) + " is not JSON" : reader.Lines().back().message;
    }
    log.Error(error + "; the tower page uses its built-in layout");
    return BuiltIn();
}

TowerLayout TowerLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    const auto bytes = files.Read(path);
    if (!bytes) {
        log.Error(path + " cannot be read; the tower page uses its built-in layout");
        return BuiltIn();
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path, log);
}

} // namespace game::tower
