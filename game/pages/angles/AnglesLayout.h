#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::angles {

// The angles page's designer numbers (layout units, y up, origin at the canvas centre), read
// from Layouts/angles.json: where the birds stand and the things of a wave wait, where a
// bird's pockets and its stowing point are (bird frame), the wave icons of each row, and the
// ground the level-finish ride runs on.
struct AnglesLayout {
    static constexpr const char* FileName = "Layouts/angles.json";
    // Things and birds must stand inside the part of the canvas every screen shows, with room
    // for a thing's half length (a turned ruler reaches 150 from its centre).
    static constexpr float SafeHalfWidth = 1024 - 150;
    static constexpr float SafeHalfHeight = 576 - 150;

    std::vector<engine::Vector2> EasyStartPositions;
    std::vector<engine::Vector2> HardStartPositions;
    std::vector<engine::Vector2> EasyBirdsPositions;
    std::vector<engine::Vector2> HardBirdsPositions;
    engine::Vector2 BirdTarget{};
    // The pocket rows of difficulty 1, 2 and 3 (bird frame): at least a pocket per wave.
    std::vector<engine::Vector2> Pockets1;
    std::vector<engine::Vector2> Pockets2;
    std::vector<engine::Vector2> Pockets3;
    float IconsRowY = 440;
    std::vector<engine::Vector2> IconsPositions; // local to their row
    std::vector<engine::Vector2> IconsMediumPositions;
    std::vector<engine::Vector2> IconsHardPositions;
    float GroundY = -540;

    static AnglesLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static AnglesLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static AnglesLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and places fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::angles
