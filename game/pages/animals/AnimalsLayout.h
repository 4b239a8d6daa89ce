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

// The animals page's designer numbers (layout units, local to the items' container), read from
// Layouts/animals.json: where the three marker animals sit, where the others wait, the home
// spots of each kind, and the animal templates (kind and colour skin).
struct AnimalsLayout {
    static constexpr const char* FileName = "Layouts/animals.json";
    static constexpr std::size_t KindsCount = 3;
    static constexpr std::size_t ItemsCount = 12; // animals placed at every visit
    static constexpr std::size_t MaxStartPositions = ItemsCount;

    struct AnimalTemplate {
        int kind = 0; // Animal::Type
        std::string skin;
    };

    engine::Vector2 AnimalSize{180, 170};
    std::vector<engine::Vector2> SnapItemsPositions; // bird, rabbit, fish markers
    std::vector<engine::Vector2> StartItemsPositions;
    std::vector<engine::Vector2> BirdsPositions;
    std::vector<engine::Vector2> RabbitsPositions;
    std::vector<engine::Vector2> FishPositions;
    std::vector<AnimalTemplate> Animals;

    const std::vector<engine::Vector2>& Spots(int kind) const;

    static AnimalsLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static AnimalsLayout Load(const engine::FileSource& files, const std::string& path,
                              engine::Log& log);
    static AnimalsLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game
