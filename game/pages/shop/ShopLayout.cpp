/*
 * Supplies the shop page's layout, from the file when it is usable and from numbers built into the
 * code when it is not. Load reads the text and gives it to Parse, which hands Read and BuiltIn to
 * the shared LayoutFile::Parse. Read fills a fresh ShopLayout and ends with Validate, so a layout
 * it returns has passed both the format checks and the game's own rules. Errors travel as text: an
 * empty string from Validate means success, and the first fault found ends the reading, so a
 * half-read layout is not returned.
 */
#include "game/pages/shop/ShopLayout.h"

#include "game/pages/shop/Shop.h"
#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <set>
#include <utility>

namespace game::shop {

using engine::Vector2;
using Json = game::LayoutFile::Json;
using game::LayoutFile;

namespace {

constexpr const char* Page = "the shop page";
// Indexed by a shelf's or article's type, so the order has to follow ShopPage::ShopType; Validate
// looks a name up only after checking that type's range.
const char* const KindNames[] = {"tool", "gadget", "toy", "fruit", "baking"};

} // namespace

ShopLayout ShopLayout::BuiltIn() {
    ShopLayout l;
    l.Shelves = {{0, {-700, 280}}, {1, {0, 280}}, {2, {700, 280}}, {3, {-350, -90}}, {4, {350, -90}}};
    // Four articles wait at a time. At y -420 they are clear of the lower shelves, whose reach
    // ends at -90 - 200 = -290.
    l.StartItemsPositions = {{-600, -420}, {-200, -420}, {200, -420}, {600, -420}};
    const char* names[5][3] = {{"hammer", "screwdriver", "wrench"},
                               {"phone", "radio", "camera"},
                               {"ball", "duck", "blocks"},
                               {"apple", "banana", "pear"},
                               {"bread", "croissant", "cupcake"}};
    // Left, middle and right on the shelf, each a little turned its own way.
    const Vector2 places[3] = {{-155, -35}, {0, -38}, {155, -35}};
    const int turns[3] = {-10, 4, 12};
    const float scales[3] = {0.78f, 0.8f, 0.8f};
    // The kind k picks the row of names, and i picks the name in it along with place, turn and
    // scale: k = 3, i = 1 gives shop_banana at (0, -38), turned 4 degrees, at scale 0.8. Five
    // kinds of three make 15 articles.
    for (int k = 0; k < KindsCount; ++k)
        for (int i = 0; i < 3; ++i)
            l.Articles.push_back({std::string("shop_") + names[k][i], k, scales[i], turns[i], places[i]});
    return l;
}

namespace {

std::optional<ShopLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    ShopLayout l;
    if (!LayoutFile::ReadPositions(root, "StartItemsPositions", l.StartItemsPositions, error))
        return std::nullopt;
    const auto shelves = root.find("ShopParts");
    if (shelves == root.end() || !shelves->is_array()) {
        error = "\"ShopParts\" is missing or not a list";
        return std::nullopt;
    }
    // One bad entry rejects the whole file rather than being skipped.
    for (const Json& s : *shelves) {
        ShopLayout::Shelf shelf;
        if (!s.is_object() || !LayoutFile::ReadInt(s, "Type", shelf.type) ||
            !LayoutFile::ReadPosition(s, "Position", shelf.position)) {
            error = "a shelf needs \"Type\" and \"Position\"";
            return std::nullopt;
        }
        l.Shelves.push_back(shelf);
    }
    const auto articles = root.find("ItemsTemplates");
    if (articles == root.end() || !articles->is_array()) {
        error = "\"ItemsTemplates\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& a : *articles) {
        ShopLayout::Article article;
        if (!a.is_object() || !LayoutFile::ReadText(a, "sprite", article.sprite) ||
            !LayoutFile::ReadInt(a, "Type", article.type) ||
            !LayoutFile::ReadNumber(a, "Scale", article.scale) ||
            !LayoutFile::ReadInt(a, "RotationZ", article.rotationZ) ||
            !LayoutFile::ReadPosition(a, "TargetPosition", article.targetPosition)) {
            error = "an article needs \"sprite\", \"Type\", \"Scale\", \"RotationZ\" and \"TargetPosition\"";
            return std::nullopt;
        }
        l.Articles.push_back(std::move(article));
    }
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

std::string ShopLayout::Validate() const {
    if (Shelves.size() != static_cast<std::size_t>(KindsCount))
        return "\"ShopParts\" holds " + std::to_string(Shelves.size()) + " shelves, not 5";
    // With exactly five shelves, types limited to 0..4 and no repeats, each kind has one shelf.
    std::set<int> kinds;
    for (const Shelf& s : Shelves)
        if (s.type < 0 || s.type >= KindsCount || !kinds.insert(s.type).second)
            return "a shelf has a type outside 0..4 or one already used";
    if (Articles.empty()) return "\"ItemsTemplates\" is empty";
    // More places than articles would leave some places empty from the start.
    if (StartItemsPositions.empty() || StartItemsPositions.size() > Articles.size())
        return "\"StartItemsPositions\" holds " + std::to_string(StartItemsPositions.size()) +
               " positions, not 1 to " + std::to_string(Articles.size());
    std::set<std::string> sprites;
    // The kind is part of the key, so different shelves may use the same local spot, as the
    // built-in ones do with (-155, -35). Coordinates are compared exactly.
    std::set<std::pair<int, std::pair<float, float>>> places;
    for (const Article& a : Articles) {
        if (a.type < 0 || a.type >= KindsCount)
            return "article \"" + a.sprite + "\" has a type outside 0..4";
        // The negated test also refuses NaN, which a plain scale <= 0 would let through.
        if (!(a.scale > 0)) return "article \"" + a.sprite + "\" has a scale that is not positive";
        if (!sprites.insert(a.sprite).second) return "article \"" + a.sprite + "\" is listed twice";
        // Two articles of one kind on one spot would stand inside each other.
        if (!places.insert({a.type, {a.targetPosition.x, a.targetPosition.y}}).second)
            return "article \"" + a.sprite + "\" takes the place of another " + KindNames[a.type];
    }
    // An article waiting within a shelf's reach would be placed when merely lifted and let go.
    for (const Vector2& start : StartItemsPositions)
        for (const Shelf& s : Shelves)
            if (s.position.x - Shop::ReachX < start.x && start.x < s.position.x + Shop::ReachX &&
                s.position.y - Shop::ReachY < start.y && start.y < s.position.y + Shop::ReachY)
                return std::string("a start position lies within the reach of the ") +
                       KindNames[s.type] + " shelf";
    return {};
}

ShopLayout ShopLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<ShopLayout>(text, fileName, Page, log, Read, &ShopLayout::BuiltIn);
}

ShopLayout ShopLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    // The path also serves as the file name given to Parse. With no text to parse, the built-in
    // layout is used directly.
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game::shop
