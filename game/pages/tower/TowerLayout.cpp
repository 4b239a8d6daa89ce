/*
 * Supplies the page's positions from JSON text or from built-in numbers. Load reads the file and
 * hands its text to Parse, which passes Read and BuiltIn to the shared LayoutFile parser. Read
 * fills a fresh layout by key and ends with Validate, so it returns a layout only when each key
 * was read and the counts and figure places fit.
 */
#include "game/pages/tower/TowerLayout.h"

#include "engine/core/Log.h"
#include "game/sorting-core/LayoutFile.h"

#include <cmath>
#include <optional>
#include <utility>

namespace game::tower {

using engine::Vector2;
using Json = game::LayoutFile::Json;

// BuiltIn does not run Validate, so an edit here must keep to its limits by hand: at most 12 easy
// and 15 hard positions, and 3, 4 and 5 holes. It has 6 and 8 positions now, so the rest of a
// level's figures wait hidden.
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

using game::LayoutFile;

std::optional<TowerLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    // Filled step by step but returned only at the end, so a failure halfway never gives out a
    // partly read layout.
    TowerLayout l;
    // Each table pairs a JSON key with the member it fills; a new field needs an entry in the
    // table of its kind, or it keeps its default unnoticed.
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"EasyShapesPositions", &l.EasyShapesPositions}, {"HardShapesPositions", &l.HardShapesPositions},
        {"Tower1Shapes", &l.Tower1Shapes},               {"Tower2Shapes", &l.Tower2Shapes},
        {"Tower3Shapes", &l.Tower3Shapes},
    };
    for (const auto& [key, list] : lists)
        if (!LayoutFile::ReadPositions(root, key, *list, error)) return std::nullopt;
    const std::pair<const char*, float*> numbers[] = {{"TowerBaseY", &l.TowerBaseY}, {"GroundY", &l.GroundY}};
    for (const auto& [key, number] : numbers)
        if (!LayoutFile::ReadNumber(root, key, *number)) {
            // Both numbers have defaults in the struct, yet a file that leaves one out is refused
            // rather than completed from them.
            error = std::string("\"") + key + "\" is missing or not a number";
            return std::nullopt;
        }
    const std::pair<const char*, Vector2*> points[] = {
        {"CatPosition", &l.CatPosition}, {"MousePath", &l.MousePath}, {"CometPosition", &l.CometPosition}};
    for (const auto& [key, point] : points)
        if (!LayoutFile::ReadPosition(root, key, *point)) {
            error = std::string("\"") + key + "\" is missing or not [x, y]";
            return std::nullopt;
        }
    // Runs last because it needs the full lists; an empty string means the layout is accepted.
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
        // Positions are figure centres, so half a figure comes off each side: 1024 - 90 = 934
        // across and 576 - 90 = 486 up or down. A centre at x 934 passes, one at 935 does not.
        const float x = SafeHalfWidth - FigureSize / 2, y = SafeHalfHeight - FigureSize / 2;
        for (const Vector2& p : list)
            if (std::abs(p.x) > x || std::abs(p.y) > y)
                return std::string("\"") + key + "\" puts a figure at (" + std::to_string(static_cast<int>(p.x)) +
                       ", " + std::to_string(static_cast<int>(p.y)) + "), partly off some screens";
        return {};
    };
    // Only the number of holes is checked, not their places. It has to equal the shapes a level
    // names, 3, 4 or 5, since Tower::Init pairs the two by index.
    auto exactly = [](const char* key, const std::vector<Vector2>& list, std::size_t need) -> std::string {
        if (list.size() == need) return {};
        return std::string("\"") + key + "\" holds " + std::to_string(list.size()) + " holes, not " +
               std::to_string(need);
    };
    // The first failing list in this order gives the message; later faults show up once it is
    // mended.
    for (const std::string& e : {within("EasyShapesPositions", EasyShapesPositions, MaxEasyShapes),
                                 within("HardShapesPositions", HardShapesPositions, MaxHardShapes),
                                 exactly("Tower1Shapes", Tower1Shapes, 3), exactly("Tower2Shapes", Tower2Shapes, 4),
                                 exactly("Tower3Shapes", Tower3Shapes, 5)})
        if (!e.empty()) return e;
    return {};
}

TowerLayout TowerLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<TowerLayout>(text, fileName, "the tower page", log, Read, &TowerLayout::BuiltIn);
}

TowerLayout TowerLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    const auto text = LayoutFile::ReadFile(files, path, "the tower page", log);
    // A file that could not be read gives no text and goes straight to the built-in layout.
    return text ? Parse(*text, path, log) : BuiltIn();
}

} // namespace game::tower
