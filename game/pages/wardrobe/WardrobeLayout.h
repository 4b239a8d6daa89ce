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

namespace game {

// The wardrobe page's designer numbers (layout units, local to the items' container), read
// from Layouts/wardrobe.json: where the four markers sit, where waiting pieces lie, the spots
// of each kind per difficulty, and the clothing templates.
struct WardrobeLayout {
    static constexpr const char* FileName = "Layouts/wardrobe.json";
    static constexpr std::size_t KindsCount = 4;
    static constexpr std::size_t Difficulties = 3;
    static constexpr std::size_t MaxStartPositions = 8;
    // Pieces of each kind sorted at difficulty 1, 2 and 3.
    static constexpr std::array<std::size_t, Difficulties> PiecesPerKind{2, 3, 4};

    struct ItemTemplate {
        std::string sprite;
        int name = 0; // WardrobeItem::Name
    };
    using SpotLists = std::array<std::vector<engine::Vector2>, Difficulties>;

    std::vector<engine::Vector2> WardrobeItemsPositions;
    std::vector<engine::Vector2> StartItemsPositions;
    // Indexed by kind (cap, jacket, shorts, shoes), then by difficulty - 1.
    std::array<SpotLists, KindsCount> Spots;
    std::vector<ItemTemplate> Items;

    static WardrobeLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static WardrobeLayout Load(const engine::FileSource& files, const std::string& path,
                               engine::Log& log);
    static WardrobeLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
