#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::circus {

// The circus page's designer numbers (layout units), read from Layouts/circus.json: where the
// clowns stand and the props wait at each difficulty, the wave icons, the spotlights, the
// clown templates and the prop templates with the pose a clown gives each.
struct CircusLayout {
    static constexpr const char* FileName = "Layouts/circus.json";

    // A cone of light from its lamp onto the ring, drawn at its own angle.
    struct Spotlight {
        std::string sprite;
        engine::Vector2 at; // the picture's centre
        bool operator==(const Spotlight&) const = default;
    };
    struct ClownTemplate {
        std::string skin;
        int color = 1; // CircusPage::Color
        bool operator==(const ClownTemplate&) const = default;
    };
    struct ItemTemplate {
        std::string sprite;
        int type = 1;  // CircusItem::ItemType
        int color = 1; // CircusPage::Color
        int syde = 1;  // CircusItem::ItemSide
        bool isHandItem = false;
        engine::Vector2 targetPosition{};
        engine::Vector2 targetScale{1, 1};
        int targetDepth = 5;
        int rotationZ = 0;
        bool operator==(const ItemTemplate&) const = default;
    };

    std::vector<engine::Vector2> EasyClownsPositions;
    std::vector<engine::Vector2> MediumClownsPositions;
    std::vector<engine::Vector2> HardClownsPositions;
    std::vector<engine::Vector2> EasyStartPositions;
    std::vector<engine::Vector2> MediumStartPositions;
    std::vector<engine::Vector2> HardStartPositions;
    std::vector<engine::Vector2> IconsPositions; // local to the icons' board
    std::vector<Spotlight> Spotlights;
    std::vector<ClownTemplate> Clowns;
    std::vector<ItemTemplate> Items;

    // The layout the game ships with, for when the file cannot be used.
    static CircusLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static CircusLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static CircusLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::circus
