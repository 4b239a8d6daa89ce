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

// The robots page's designer numbers (layout units), read from Layouts/robots.json: where the
// robots stand and where each kind of part sits on its bone, where the parts of a wave wait,
// the wave icons, and the part templates with their type and robot.
struct RobotsLayout {
    static constexpr const char* FileName = "Layouts/robots.json";

    struct Place {
        engine::Vector2 position{};
        int rotationZ = 0;
    };
    struct RobotEntry {
        int number = 1;
        engine::Vector2 position{}; // the middle of the robot: the centre of its drop zone
        bool itemsInHands = false;
        std::vector<Place> data; // per part type, in type order
    };
    struct PartTemplate {
        std::string sprite;
        int type = 1;  // RobotItem::ItemType
        int robot = 1; // RobotItem::RobotNumber
    };

    std::vector<RobotEntry> Robots;
    std::vector<engine::Vector2> StartItemsPositions;
    std::vector<engine::Vector2> IconsPositions;
    std::vector<PartTemplate> Parts;

    static RobotsLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static RobotsLayout Load(const engine::FileSource& files, const std::string& path,
                             engine::Log& log);
    static RobotsLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
