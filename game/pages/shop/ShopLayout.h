#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FileSource;
class Log;
} // namespace engine

namespace game::shop {

// The shop page's designer numbers (layout units), read from Layouts/shop.json: the five
// shelves with their kinds, the counter places where articles wait, and the article templates
// with their kind and where, how big and how turned each stands on its shelf.
struct ShopLayout {
    static constexpr const char* FileName = "Layouts/shop.json";
    static constexpr int KindsCount = 5;

    struct Shelf {
        int type = 0; // ShopPage::ShopType
        engine::Vector2 position;
    };
    struct Article {
        std::string sprite;
        int type = 0;
        float scale = 1;
        int rotationZ = 0;
        engine::Vector2 targetPosition; // shelf-local
    };

    std::vector<Shelf> Shelves;
    std::vector<engine::Vector2> StartItemsPositions;
    std::vector<Article> Articles;

    // The layout the game ships with, for when the file cannot be used.
    static ShopLayout BuiltIn();
    // The file's layout, or (with one log line naming the file and the fault) the built-in one.
    static ShopLayout Load(const engine::FileSource& files, const std::string& path, engine::Log& log);
    static ShopLayout Parse(std::string_view text, std::string_view fileName, engine::Log& log);
    // Empty when the counts and templates fit the game; otherwise what is wrong.
    std::string Validate() const;
};

} // namespace game::shop
