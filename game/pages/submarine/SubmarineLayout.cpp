/*
 * Turns the layout's JSON text into checked positions, shape numbers and holes, with a complete
 * built-in set to fall back on. Load passes the file's text to Parse, which hands Read and BuiltIn
 * to the shared layout parser. Read fills a fresh layout, stops at the first fault with a message
 * in error, and finishes with Validate, so what it returns has passed both the form and the range
 * checks. Nothing here runs BuiltIn through Validate, so edits to its numbers must keep the same
 * rules by hand.
 */
#include "game/pages/submarine/SubmarineLayout.h"

#include "engine/core/Log.h"
#include "game/sorting-core/LayoutFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace game::submarine {

using engine::Vector2;
using game::LayoutFile;
using Json = LayoutFile::Json;

namespace {

// Index 0 to 2 stands for difficulty 1 to 3 in both key tables and in LevelShapes and Holes, so
// all four must keep the same order.
constexpr const char* LevelShapesKeys[3] = {"EasyLevelShapes", "MediumLevelShapes", "HardLevelShapes"};
constexpr const char* HolesKeys[3] = {"EasyShapes", "MediumShapes", "HardShapes"};

// One bad entry fails the whole list, and out may then be partly filled; Read drops the layout in
// that case. Shape numbers are only checked for type here, and their range is left to Validate.
bool ReadHoles(const Json& root, const char* key, std::vector<SubmarineLayout::Hole>& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    out.clear();
    for (const Json& h : *it) {
        SubmarineLayout::Hole hole;
        if (!h.is_object() || !LayoutFile::ReadInt(h, "shape", hole.shape) || !LayoutFile::ReadPosition(h, "at", hole.at)) {
            error = std::string("\"") + key + "\" holds an entry that is not {\"shape\": n, \"at\": [x, y]}";
            return false;
        }
        out.push_back(hole);
    }
    return true;
}

bool ReadShapes(const Json& root, const char* key, std::vector<int>& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    out.clear();
    for (const Json& n : *it) {
        // Only whole JSON numbers pass: 3 is taken, while 3.0 and "3" are refused.
        if (!n.is_number_integer()) {
            error = std::string("\"") + key + "\" holds an entry that is not a shape number";
            return false;
        }
        out.push_back(n.get<int>());
    }
    return true;
}

std::optional<SubmarineLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    SubmarineLayout l;
    if (!LayoutFile::ReadPositions(root, "EasyShapesPositions", l.EasyShapesPositions, error) ||
        !LayoutFile::ReadPositions(root, "HardShapesPositions", l.HardShapesPositions, error))
        return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i)
        if (!ReadShapes(root, LevelShapesKeys[i], l.LevelShapes[i], error) ||
            !ReadHoles(root, HolesKeys[i], l.Holes[i], error))
            return std::nullopt;
    // Each key is paired with a pointer into l, so one loop reads both points and names the right
    // key in its message.
    const std::pair<const char*, Vector2*> points[] = {{"HullCenter", &l.HullCenter},
                                                       {"ScrewPosition", &l.ScrewPosition}};
    for (const auto& [key, point] : points)
        if (!LayoutFile::ReadPosition(root, key, *point)) {
            error = std::string("\"") + key + "\" is missing or not [x, y]";
            return std::nullopt;
        }
    if (!LayoutFile::ReadNumber(root, "GroundY", l.GroundY)) {
        error = "\"GroundY\" is missing or not a number";
        return std::nullopt;
    }
    // Validate compares the lists with each other, so it can run only once all of them are filled.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// The fallback layout. Each difficulty has exactly one hole for each kind it deals: 6, 8 and 12
// kinds. The six easy places also serve difficulty 2, and the eight hard ones serve difficulty 3.
SubmarineLayout SubmarineLayout::BuiltIn() {
    SubmarineLayout l;
    l.EasyShapesPositions = {{500, 300}, {780, 300}, {500, 50}, {780, 50}, {500, -200}, {780, -200}};
    l.HardShapesPositions = {{500, 380},  {780, 380},  {500, 130},  {780, 130},
                             {500, -120}, {780, -120}, {500, -370}, {780, -370}};
    l.LevelShapes = {std::vector<int>{0, 1, 2, 3, 4, 5}, std::vector<int>{0, 4, 5, 3, 6, 10, 11, 9},
                     std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    l.Holes[0] = {{0, {-190, 80}}, {4, {30, 80}}, {5, {250, 80}}, {1, {-190, -160}}, {3, {30, -160}}, {2, {250, -160}}};
    l.Holes[1] = {{0, {-300, 80}},   {4, {-80, 80}},   {5, {140, 80}},   {3, {360, 80}},
                  {6, {-300, -160}}, {10, {-80, -160}}, {11, {140, -160}}, {9, {360, -160}}};
    l.Holes[2] = {{0, {-300, 160}}, {7, {-80, 160}},   {4, {140, 160}},  {9, {360, 160}},
                  {8, {-300, -40}}, {5, {-80, -40}},   {6, {140, -40}},  {1, {360, -40}},
                  {3, {-300, -240}}, {10, {-80, -240}}, {2, {140, -240}}, {11, {360, -240}}};
    l.HullCenter = {30, -40};
    l.ScrewPosition = {-585, -40};
    l.GroundY = -520;
    return l;
}

// Returns the first fault found, so a file with several faults shows them one at a time.
std::string SubmarineLayout::Validate() const {
    auto places = [](const char* key, const std::vector<Vector2>& list, std::size_t most) -> std::string {
        if (list.empty() || list.size() > most)
            return std::string("\"") + key + "\" holds " + std::to_string(list.size()) +
                   " positions, not 1 to " + std::to_string(most);
        // The limit applies to a shape's centre: 1024 - 90 = 934 across and 576 - 90 = 486 up or
        // down. A place at (780, 380) passes and one at (780, 500) fails. Small shapes are held to
        // the big size too, since a shape of either size can turn up at any place.
        const float x = SafeHalfWidth - BigSize / 2, y = SafeHalfHeight - BigSize / 2;
        for (const Vector2& p : list)
            if (std::abs(p.x) > x || std::abs(p.y) > y)
                return std::string("\"") + key + "\" puts a shape at (" + std::to_string(static_cast<int>(p.x)) +
                       ", " + std::to_string(static_cast<int>(p.y)) + "), partly off some screens";
        return {};
    };
    for (const std::string& e : {places("EasyShapesPositions", EasyShapesPositions, MaxEasyShapes),
                                 places("HardShapesPositions", HardShapesPositions, MaxHardShapes)})
        if (!e.empty()) return e;
    // The page scene uses these numbers to index its twelve templates and casts them to ShapeType,
    // so nothing outside 0 to 11 may get through.
    auto known = [](int shape) { return shape >= 0 && shape < 12; };
    for (std::size_t i = 0; i < 3; ++i) {
        // The page deals by cycling through this list, so an empty one would leave the level with
        // no shapes.
        if (LevelShapes[i].empty()) return std::string("\"") + LevelShapesKeys[i] + "\" names no shape";
        for (const int s : LevelShapes[i])
            if (!known(s)) return std::string("\"") + LevelShapesKeys[i] + "\" names shape " + std::to_string(s) + ", not 0 to 11";
        // Holes of kinds that are never dealt, and several holes of one kind, are allowed. With
        // duplicates, the hint points at the first in the list.
        for (const Hole& h : Holes[i])
            if (!known(h.shape)) return std::string("\"") + HolesKeys[i] + "\" has a hole of shape " + std::to_string(h.shape) + ", not 0 to 11";
        // A shape with no hole of its kind could never go in, and the level would never end.
        for (const int s : LevelShapes[i])
            if (std::none_of(Holes[i].begin(), Holes[i].end(), [s](const Hole& h) { return h.shape == s; }))
                return std::string("\"") + HolesKeys[i] + "\" has no hole for shape " + std::to_string(s) +
                       " of \"" + LevelShapesKeys[i] + "\"";
    }
    return {};
}

SubmarineLayout SubmarineLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<SubmarineLayout>(text, fileName, "the submarine page", log, Read,
                                              &SubmarineLayout::BuiltIn);
}

SubmarineLayout SubmarineLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    const auto text = LayoutFile::ReadFile(files, path, "the submarine page", log);
    // Without any text there is nothing to parse, so the built-in layout is returned directly.
    return text ? Parse(*text, path, log) : BuiltIn();
}

} // namespace game::submarine
