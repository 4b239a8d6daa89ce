#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::tower {

// The tower page's designer numbers (layout units, y up, origin at the canvas centre), read
// from Layouts/tower.json: where the loose figures lie, where the holes of each tower are (in
// the tower's frame), where the tower's picture stands, and the places of the cat, the
// mouse's floor line, the comet's sky line and the ground the level-finish ride runs on.
struct TowerLayout {
    static constexpr const char* FileName = "Layouts/tower.json";
    static constexpr std::size_t MaxEasyShapes = 12;
    static constexpr std::size_t MaxHardShapes = 15;
    // Figures must lie wholly inside the part of the canvas every screen shows.
    static constexpr float SafeHalfWidth = 1024;
    static constexpr float SafeHalfHeight = 576;
    static constexpr float FigureSize = 180;

    std::vector<engine::Vector2> EasyShapesPositions;
    std::vector<engine::Vector2> HardShapesPositions;
    std::vector<engine::Vector2> Tower1Shapes;
    std::vector<engine::Vector2> Tower2Shapes;
    std::vector<engine::Vector2> Tower3Shapes;
    float TowerBaseY = -560; // the bottom edge of the tower's picture, tower frame
    engine::Vector2 CatPosition{};
    engine::Vector2 MousePath{};     // the mouse walks along y = MousePath.y from this origin
    engine::Vector2 CometPosition{}; // the comet's sky line
    float GroundY = -550; // the level-finish rides stand on it, in front of the tower's foot

    static TowerLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static TowerLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static TowerLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and places fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::tower
