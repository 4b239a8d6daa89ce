/*
 * Supplies the wardrobe page's positions and clothing templates, from a JSON file or from numbers
 * computed here. Load reads the file and passes its text to Parse, which hands Read and BuiltIn to
 * the shared layout parser. Read fills a layout field by field and finishes with Validate, so a
 * file with the right shape but unplayable counts is refused as well. An error text travels along
 * this path, and an empty one means success. Kinds are plain indices throughout, so the tables of
 * keys, names and rows must keep the same order.
 */
#include "game/pages/wardrobe/WardrobeLayout.h"

#include "game/sorting-core/ItemBase.h"
#include "game/sorting-core/LayoutFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace game {

using engine::Vector2;
using Json = LayoutFile::Json;

namespace {

constexpr const char* Page = "the wardrobe page";
// Indexed by kind like KindNames and RowsY, in the order of WardrobeItem::Name. Reordering one
// table alone would put clothes on another kind's row or blame the wrong key in an error.
constexpr const char* SpotKeys[] = {"CapsPositions", "JacketsPositions", "ShortsPositions",
                                    "ShoesPositions"};
constexpr const char* KindNames[] = {"cap", "jacket", "shorts", "shoes"};

// Each kind's row of spots in the wardrobe; the marker sits on the first one.
constexpr float RowsY[] = {420, 150, -120, -390};
constexpr float MarkerX = -900;
constexpr float LastSpotX = 100;

// The reach is a box, not a circle: both axes must be within their limit, and a distance exactly
// at the limit is outside.
bool Reachable(Vector2 from, Vector2 spot) {
    return std::abs(from.x - spot.x) < ItemBase::TargetReachX &&
           std::abs(from.y - spot.y) < ItemBase::TargetReachY;
}

// On failure it sets the error and returns nothing, so a half-filled layout never gets out.
std::optional<WardrobeLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    WardrobeLayout l;
    if (!LayoutFile::ReadPositions(root, "WardrobeItemsPositions", l.WardrobeItemsPositions, error) ||
        !LayoutFile::ReadPositions(root, "StartItemsPositions", l.StartItemsPositions, error))
        return std::nullopt;
    for (std::size_t kind = 0; kind < WardrobeLayout::KindsCount; ++kind) {
        const char* key = SpotKeys[kind];
        const auto lists = root.find(key);
        // The tests run left to right, so a missing key is never dereferenced. Exactly three lists
        // are required because Spots has one slot per difficulty.
        if (lists == root.end() || !lists->is_array() ||
            lists->size() != WardrobeLayout::Difficulties) {
            error = std::string("\"") + key + "\" is missing or not a list of three spot lists";
            return std::nullopt;
        }
        for (std::size_t d = 0; d < WardrobeLayout::Difficulties; ++d) {
            const Json& entry = (*lists)[d];
            if (!entry.is_object() ||
                !LayoutFile::ReadPositions(entry, "Positions", l.Spots[kind][d], error)) {
                // Replaces whatever ReadPositions reported, to name the kind's key and the
                // difficulty counted from 1.
                error = std::string("\"") + key + "\" entry " + std::to_string(d + 1) +
                        " needs \"Positions\" of [x, y]";
                return std::nullopt;
            }
        }
    }
    const auto items = root.find("ItemsTemplates");
    if (items == root.end() || !items->is_array()) {
        error = "\"ItemsTemplates\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& t : *items) {
        WardrobeLayout::ItemTemplate item;
        // Only the presence of the number is checked here; its range and the number of templates
        // per kind are left to Validate.
        if (!t.is_object() || !LayoutFile::ReadText(t, "sprite", item.sprite) ||
            !LayoutFile::ReadInt(t, "ItemName", item.name)) {
            error = "a clothing template needs \"sprite\" and \"ItemName\"";
            return std::nullopt;
        }
        l.Items.push_back(std::move(item));
    }
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

WardrobeLayout WardrobeLayout::BuiltIn() {
    WardrobeLayout l;
    for (float y : RowsY)
        l.WardrobeItemsPositions.push_back({MarkerX, y});
    // Two places on each of the four rows make eight, the most Validate accepts. The nearer one is
    // 540 - 100 = 440 from the last spot of its row, so a horizontal reach above 440 would break
    // the rule about start positions.
    for (float y : RowsY)
        for (float x : {540.0f, 840.0f})
            l.StartItemsPositions.push_back({x, y});
    // Fewer pieces spread wider over the same shelf: the marker's spot and then the free ones.
    for (std::size_t kind = 0; kind < KindsCount; ++kind)
        for (std::size_t d = 0; d < Difficulties; ++d) {
            // One extra spot for the marker gives 3, 4 or 5 spots, so the division by count - 1 is
            // never by zero. Level 1 gets x = -900, -400 and 100; level 3 gets -900, -650, -400,
            // -150 and 100. The first is exactly the marker's position, which is how Validate and
            // the page recognise it as occupied.
            const std::size_t count = PiecesPerKind[d] + 1;
            for (std::size_t i = 0; i < count; ++i)
                l.Spots[kind][d].push_back(
                    {MarkerX + (LastSpotX - MarkerX) * static_cast<float>(i) /
                                   static_cast<float>(count - 1),
                     RowsY[kind]});
        }
    // Five colours are the minimum Validate allows: four pieces to sort at the hardest level and
    // one marker.
    const char* colours[] = {"green", "yellow", "purple", "blue", "red"};
    for (int kind = 0; kind < static_cast<int>(KindsCount); ++kind)
        for (const char* colour : colours)
            l.Items.push_back({std::string("wardrobe_") + KindNames[kind] + "_" + colour, kind});
    return l;
}

std::string WardrobeLayout::Validate() const {
    // Must come before the loop over kinds, which indexes this list without another check.
    if (WardrobeItemsPositions.size() != KindsCount)
        return "\"WardrobeItemsPositions\" holds " + std::to_string(WardrobeItemsPositions.size()) +
               " positions, not 4";
    // Level 1 sorts only 4 x 2 = 8 pieces, so a ninth place would stay empty there.
    if (StartItemsPositions.empty() || StartItemsPositions.size() > MaxStartPositions)
        return "\"StartItemsPositions\" holds " + std::to_string(StartItemsPositions.size()) +
               " positions, not 1 to 8";
    std::array<std::size_t, KindsCount> templates{};
    for (const ItemTemplate& t : Items) {
        // The name becomes an array index on the next step, so negative and too large values have
        // to be stopped first.
        if (t.name < 0 || t.name >= static_cast<int>(KindsCount))
            return "clothing template \"" + t.sprite + "\" has an ItemName outside 0..3";
        ++templates[static_cast<std::size_t>(t.name)];
    }
    for (std::size_t kind = 0; kind < KindsCount; ++kind) {
        // The marker plus the pieces of the hardest level.
        if (templates[kind] < PiecesPerKind.back() + 1)
            return std::string("there are fewer than 5 ") + KindNames[kind] + " templates";
        const Vector2 marker = WardrobeItemsPositions[kind];
        for (std::size_t d = 0; d < Difficulties; ++d) {
            const std::vector<Vector2>& spots = Spots[kind][d];
            std::vector<Vector2> others;
            for (const Vector2& s : spots) {
                if (std::find(others.begin(), others.end(), s) != others.end())
                    return std::string("\"") + SpotKeys[kind] + "\" entry " +
                           std::to_string(d + 1) + " lists a spot twice";
                // The marker's own spot is left out because it is occupied from the start. Three
                // listed spots including the marker thus leave two free, just enough for level 1;
                // more than needed is allowed.
                if (!(s == marker)) others.push_back(s);
            }
            if (others.size() < PiecesPerKind[d])
                return std::string("\"") + SpotKeys[kind] + "\" entry " + std::to_string(d + 1) +
                       " has " + std::to_string(others.size()) + " free spots, not at least " +
                       std::to_string(PiecesPerKind[d]);
            // A piece waiting within reach of a spot would be put away when merely lifted.
            for (const Vector2& start : StartItemsPositions)
                for (const Vector2& s : spots)
                    if (Reachable(start, s))
                        return "a start position lies within the reach of a " +
                               std::string(KindNames[kind]) + " spot";
        }
    }
    return {};
}

WardrobeLayout WardrobeLayout::Parse(std::string_view text, std::string_view fileName,
                                     engine::Log& log) {
    return LayoutFile::Parse<WardrobeLayout>(text, fileName, Page, log, Read,
                                             &WardrobeLayout::BuiltIn);
}

WardrobeLayout WardrobeLayout::Load(const engine::FileSource& files, const std::string& path,
                                    engine::Log& log) {
    // An unreadable file ends in the built-in layout here, while a faulty one is dealt with inside
    // Parse.
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game
