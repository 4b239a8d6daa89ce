#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game {

// The toys page's designer numbers (layout units), read from Layouts/toys.json: where the
// boxes stand, where the toys of a wave wait, the slots inside a box, the wave icons, and the
// templates with their colour, type and landing turn.
struct ToysLayout {
    static constexpr const char* FileName = "Layouts/toys.json";

    struct ToyTemplate {
        std::string sprite;
        int type = 1;  // Toy::ToyType
        int color = 1; // ToysPage::Color
        int targetRotation = 0;
    };
    struct BoxTemplate {
        std::string sprite;
        int color = 1;
    };

    std::vector<engine::Vector2> EasyBoxesPositions;
    std::vector<engine::Vector2> HardBoxesPositions;
    std::vector<engine::Vector2> EasyToysStartPositions;
    std::vector<engine::Vector2> HardToysStartPositions;
    std::vector<engine::Vector2> EasyToysPositions;
    std::vector<engine::Vector2> HardToysPositions;
    std::vector<engine::Vector2> IconsPositions;     // the row of three (local to the icons row)
    std::vector<engine::Vector2> IconsHardPositions; // the row of four
    std::vector<ToyTemplate> Toys;
    std::vector<BoxTemplate> Boxes;

    // The layout the game ships with, for when the file cannot be used.
    static ToysLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static ToysLayout Load(const engine::FileSource& files, const std::string& path,
                           engine::Log& log);
    static ToysLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
