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

// The boats page's designer numbers (layout units), read from Layouts/boats.json: where the
// three piers stand, where the marker boat moors at a pier, where floating boats wait, and the
// berths (pier-local, shared by every pier) of the easier levels and of the hardest.
struct BoatsLayout {
    static constexpr const char* FileName = "Layouts/boats.json";
    static constexpr std::size_t PiersCount = 3;
    static constexpr std::size_t MaxStartPositions = 6;
    static constexpr std::size_t EasyBerths = 2; // boats sorted per pier below the hardest level
    static constexpr std::size_t HardBerths = 3;

    std::vector<engine::Vector2> Piers;
    engine::Vector2 DefaultBoatPosition{-250, 150};
    std::vector<engine::Vector2> StartBoatsPositions;
    std::vector<engine::Vector2> EasyPositions;
    std::vector<engine::Vector2> HardTargetPierPositions;

    // The layout the game ships with, for when the file cannot be used.
    static BoatsLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static BoatsLayout Load(const engine::FileSource& files, const std::string& path,
                            engine::Log& log);
    static BoatsLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
