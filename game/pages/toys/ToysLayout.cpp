#include "game/pages/toys/ToysLayout.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/FileSource.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace game {

using engine::Vector2;
using Json = nlohmann::ordered_json;

ToysLayout ToysLayout::BuiltIn() {
    ToysLayout l;
    l.EasyBoxesPositions = {{-620, -330}, {0, -330}, {620, -330}};
    l.HardBoxesPositions = {{-765, -330}, {-255, -330}, {255, -330}, {765, -330}};
    l.EasyToysStartPositions = {{-620, 70}, {0, 70}, {620, 70}};
    l.HardToysStartPositions = {{-765, 70}, {-255, 70}, {255, 70}, {765, 70}};
    l.EasyToysPositions = {{-95, 205}, {95, 195}, {0, 150}};
    l.HardToysPositions = {{-105, 210}, {105, 205}, {-60, 150}, {65, 145}};
    l.IconsPositions = {{-200, 0}, {0, 0}, {200, 0}};
    l.IconsHardPositions = {{-300, 0}, {-100, 0}, {100, 0}, {300, 0}};
    const char* types[] = {"car", "doll", "drum", "ship", "whirligig"};
    const char* colors[] = {"green", "yellow", "purple", "blue"};
    const int turns[] = {-8, 6, -4, 10, -12};
    for (int t = 0; t < 5; ++t)
        for (int c = 0; c < 4; ++c)
            l.Toys.push_back({std::string("toys_") + types[t] + "_" + colors[c], t + 1, c + 1,
                              turns[t] + (c % 2 ? 4 : -4)});
    for (int c = 0; c < 4; ++c) l.Boxes.push_back({std::string("toys_box_") + colors[c], c + 1});
    return l;
}

namespace {

bool ReadPositions(const Json& root, const char* key, std::vector<Vector2>& out,
                   std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    out.clear();
    for (const Json& p : *it) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            error = std::string("\"") + key + "\" holds an entry that is not [x, y]";
            return false;
        }
        out.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return true;
}

bool ReadInt(const Json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

bool ReadSprite(const Json& object, std::string& out) {
    const auto it = object.find("sprite");
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<ToysLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    ToysLayout l;
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"EasyBoxesPositions", &l.EasyBoxesPositions},
        {"HardBoxesPositions", &l.HardBoxesPositions},
        {"EasyToysStartPositions", &l.EasyToysStartPositions},
        {"HardToysStartPositions", &l.HardToysStartPositions},
        {"EasyToysPositions", &l.EasyToysPositions},
        {"HardToysPositions", &l.HardToysPositions},
        {"IconsPositions", &l.IconsPositions},
        {"IconsHardPositions", &l.IconsHardPositions},
    };
    for (const auto& [key, list] : lists)
        if (!ReadPositions(root, key, *list, error)) return std::nullopt;
    const auto toys = root.find("Toys");
    if (toys == root.end() || !toys->is_array()) {
        error = "\"Toys\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& t : *toys) {
        ToysLayout::ToyTemplate toy;
        if (!t.is_object() || !ReadSprite(t, toy.sprite) || !ReadInt(t, "type", toy.type) ||
            !ReadInt(t, "color", toy.color) ||
            !ReadInt(t, "TargetRotation", toy.targetRotation)) {
            error = "a toy needs \"sprite\", \"type\", \"color\" and \"TargetRotation\"";
            return std::nullopt;
        }
        l.Toys.push_back(std::move(toy));
    }
    const auto boxes = root.find("Boxes");
    if (boxes == root.end() || !boxes->is_array()) {
        error = "\"Boxes\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& b : *boxes) {
        ToysLayout::BoxTemplate box;
        if (!b.is_object() || !ReadSprite(b, box.sprite) || !ReadInt(b, "color", box.color)) {
            error = "a box needs \"sprite\" and \"color\"";
            return std::nullopt;
        }
        l.Boxes.push_back(std::move(box));
    }
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

std::string ToysLayout::Validate() const {
    auto count = [](const char* key, std::size_t have, std::size_t need, bool atLeast) {
        if (atLeast ? have >= need : have == need) return std::string();
        return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " +
               (atLeast ? "at least " : "") + std::to_string(need);
    };
    // Three boxes and three waves at the easiest level, four of each at the hardest.
    for (const std::string& e :
         {count("EasyBoxesPositions", EasyBoxesPositions.size(), 3, false),
          count("HardBoxesPositions", HardBoxesPositions.size(), 4, false),
          count("EasyToysStartPositions", EasyToysStartPositions.size(), 3, false),
          count("HardToysStartPositions", HardToysStartPositions.size(), 4, false),
          count("EasyToysPositions", EasyToysPositions.size(), 3, true),
          count("HardToysPositions", HardToysPositions.size(), 4, true),
          count("IconsPositions", IconsPositions.size(), 3, true),
          count("IconsHardPositions", IconsHardPositions.size(), 4, true)})
        if (!e.empty()) return e;
    std::set<std::pair<int, int>> pairs;
    for (const ToyTemplate& t : Toys) {
        if (t.type < 1 || t.type > 5 || t.color < 1 || t.color > 4)
            return "toy \"" + t.sprite + "\" has a type outside 1..5 or a colour outside 1..4";
        if (!pairs.insert({t.type, t.color}).second)
            return "toy \"" + t.sprite + "\" repeats a type and colour";
    }
    if (pairs.size() != 20) return "the toys do not cover every type in every colour";
    std::set<int> colors;
    for (const BoxTemplate& b : Boxes) {
        if (b.color < 1 || b.color > 4 || !colors.insert(b.color).second)
            return "box \"" + b.sprite + "\" has a colour outside 1..4 or one already used";
    }
    if (colors.size() != 4) return "there must be one box per colour";
    return {};
}

ToysLayout ToysLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    // The reader's own message is folded into this page's single line.
    engine::Log reader;
    reader.SetEcho(false);
    std::string error;
    if (const auto json = engine::JsonReader::Parse(text, fileName, reader)) {
        if (auto layout = Read(*json, error)) return std::move(*layout);
        error = std::string(fileName) + ": " + error;
    } else {
        error = reader.Lines().empty() ? std::string(fileName) + " is not JSON"
                                       : reader.Lines().back().message;
    }
    log.Error(error + "; the toys page uses its built-in layout");
    return BuiltIn();
}

ToysLayout ToysLayout::Load(const engine::FileSource& files, const std::string& path,
                            engine::Log& log) {
    const auto bytes = files.Read(path);
    if (!bytes) {
        log.Error(path + " cannot be read; the toys page uses its built-in layout");
        return BuiltIn();
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 path, log);
}

} // namespace game
