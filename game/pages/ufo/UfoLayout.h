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

// The ufo page's designer numbers (layout units), read from Layouts/ufo.json: the three ships
// with their seats, where the first wave and every later wave wait, the aliens' size, and the
// fifteen alien templates (colour, eye count, skin of the alien skeleton).
struct UfoLayout {
    static constexpr const char* FileName = "Layouts/ufo.json";

    struct Ship {
        int number = 1;
        engine::Vector2 position{};
        float scale = 1;
        engine::Vector2 pilotSeat{-250, 150};
        std::vector<engine::Vector2> seats; // ship-local, filled in this order
    };
    struct AlienTemplate {
        std::string skin;
        int color = 1; // Alien::AlienColor
        int eyes = 1;
    };

    std::vector<Ship> Ships;
    std::vector<engine::Vector2> FirstAliensPositions;
    std::vector<engine::Vector2> SecondAliensPositions;
    engine::Vector2 AlienSize{};
    std::vector<AlienTemplate> Aliens;

    // The layout the game ships with, for when the file cannot be used.
    static UfoLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static UfoLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static UfoLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
