#pragma once

#include "engine/math/Vector2.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::submarine {

// The submarine page's designer numbers (layout units, y up, origin at the canvas centre),
// read from Layouts/submarine.json: where the shapes lie (shapes' frame), which shape kinds
// each difficulty deals, the holes of each difficulty's set (submarine's frame), where the hull
// and its screw are drawn, and the seabed the level-finish ride runs on.
struct SubmarineLayout {
    static constexpr const char* FileName = "Layouts/submarine.json";
    static constexpr std::size_t MaxEasyShapes = 6;
    static constexpr std::size_t MaxHardShapes = 16;
    // Shapes must lie wholly inside the part of the canvas every screen shows.
    static constexpr float SafeHalfWidth = 1024;
    static constexpr float SafeHalfHeight = 576;
    static constexpr float BigSize = 180;   // a big shape's picture
    static constexpr float SmallSize = 116; // clearly smaller, still a child's grip
    static constexpr float HoleMargin = 12; // a hole is this much wider than its shape

    struct Hole {
        int shape = 0; // a SubmarinePage::ShapeType number
        engine::Vector2 at{};
        bool operator==(const Hole&) const = default;
    };

    std::vector<engine::Vector2> EasyShapesPositions;
    std::vector<engine::Vector2> HardShapesPositions;
    // The shape kinds dealt at difficulties 1, 2 and 3, in dealing order.
    std::array<std::vector<int>, 3> LevelShapes;
    // The holes shown at difficulties 1, 2 and 3.
    std::array<std::vector<Hole>, 3> Holes;
    engine::Vector2 HullCenter{};  // submarine's frame
    engine::Vector2 ScrewPosition{}; // submarine's frame: the screw's hub
    float GroundY = -520; // shapes' frame: the seabed the rides run on

    static bool IsBig(int shape) { return shape < 6; }
    static float SizeOf(int shape) { return IsBig(shape) ? BigSize : SmallSize; }

    static SubmarineLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static SubmarineLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static SubmarineLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and places fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::submarine
