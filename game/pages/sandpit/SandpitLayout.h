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

// The sandpit page's designer numbers (layout units), read from Layouts/sandpit.json: where
// the hippos wait, where the two, three or four sandboxes of a level stand, the places inside
// a sandbox of each shape (sandbox-local, front row first), and a hippo's pick box.
struct SandpitLayout {
    static constexpr const char* FileName = "Layouts/sandpit.json";
    static constexpr std::size_t MaxStartPositions = 6;
    static constexpr std::size_t PlacesPerSandbox = 3;

    std::vector<engine::Vector2> StartHippoPositions;
    std::vector<engine::Vector2> EasySandboxesPositions;
    std::vector<engine::Vector2> MediumSandboxesPositions;
    std::vector<engine::Vector2> HardSandboxesPositions;
    std::vector<engine::Vector2> CirclePositions;
    std::vector<engine::Vector2> TrianglePositions;
    std::vector<engine::Vector2> HexagonPositions;
    std::vector<engine::Vector2> SquarePositions;
    engine::Vector2 HippoSize{};

    // The layout the game ships with, for when the file cannot be used.
    static SandpitLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static SandpitLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static SandpitLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
