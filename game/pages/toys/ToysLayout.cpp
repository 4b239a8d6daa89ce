/*
 * Supplies the positions and templates of the toys page, from a JSON file or from built-in
 * numbers. Load reads the text and passes it to Parse, which uses Read to fill a ToysLayout and
 * BuiltIn as the substitute. Read stops at the first fault and ends with Validate, so a layout is
 * accepted whole or not at all. Validate's counts are tied to the numbers of boxes, waves and toys
 * that ToysPage uses, and have to change together with them.
 */
#include "game/pages/toys/ToysLayout.h"

#include "game/sorting-core/LayoutFile.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace game {

using engine::Vector2;
using Json = LayoutFile::Json;

// These numbers do not pass through Validate on the way out of Load, so an edit here has to keep
// its rules by hand.
ToysLayout ToysLayout::BuiltIn() {
    ToysLayout l;
    l.EasyBoxesPositions = {{-620, -330}, {0, -330}, {620, -330}};
    l.HardBoxesPositions = {{-765, -330}, {-255, -330}, {255, -330}, {765, -330}};
    l.EasyToysStartPositions = {{-620, 70}, {0, 70}, {620, 70}};
    l.HardToysStartPositions = {{-765, 70}, {-255, 70}, {255, 70}, {765, 70}};
    l.EasyToysPositions = {{-95, 150}, {95, 140}, {0, 110}};
    l.HardToysPositions = {{-105, 155}, {105, 150}, {-55, 115}, {60, 105}};
    l.IconsPositions = {{-200, 0}, {0, 0}, {200, 0}};
    l.IconsHardPositions = {{-300, 0}, {-100, 0}, {100, 0}, {300, 0}};
    const char* types[] = {"car", "doll", "drum", "ship", "whirligig"};
    const char* colors[] = {"green", "yellow", "purple", "blue"};
    const int turns[] = {-8, 6, -4, 10, -12};
    // Makes all 20 pairs of type and colour, with the stored numbers starting at 1. The turn is
    // the type's base turn less 4 for even c and plus 4 for odd c: the green car gets -8 - 4 = -12
    // degrees and the yellow one -8 + 4 = -4.
    for (int t = 0; t < 5; ++t)
        for (int c = 0; c < 4; ++c)
            l.Toys.push_back({std::string("toys_") + types[t] + "_" + colors[c], t + 1, c + 1,
                              turns[t] + (c % 2 ? 4 : -4)});
    for (int c = 0; c < 4; ++c)
        l.Boxes.push_back({std::string("toys_box_") + colors[c], c + 1});
    return l;
}

namespace {

constexpr const char* Page = "the toys page";

bool ReadSprite(const Json& object, std::string& out) {
    return LayoutFile::ReadText(object, "sprite", out);
}

// Returns nothing on a fault and leaves the reason in error. The partly filled layout is dropped,
// so file values are not mixed with built-in ones.
std::optional<ToysLayout> Read(const Json& root, std::string& error) {
    ToysLayout l;
    // Pairs each JSON key with the member it fills. A new position list needs an entry here, and
    // one in Validate if its length matters.
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"EasyBoxesPositions", &l.EasyBoxesPositions},
        {"HardBoxesPositions", &l.HardBoxesPositions},
        {"EasyToysStartPositions", &l.EasyToysStartPositions},
        {"HardToysStartPositions", &l.HardToysStartPositions},
        {"EasyToysPositions", &l.EasyToysPositions},
        {"HardToysPositions", &l.HardToysPositions},
        {"IconsPositions", &l.IconsPositions},
        {"IconsHardPositions", &l.IconsHardPositions},
    };
    for (const auto& [key, list] : lists)
        if (!LayoutFile::ReadPositions(root, key, *list, error)) return std::nullopt;
    const auto toys = root.find("Toys");
    if (toys == root.end() || !toys->is_array()) {
        error = "\"Toys\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& t : *toys) {
        ToysLayout::ToyTemplate toy;
        // The object test comes first, so the field readers are reached only for JSON objects.
        if (!t.is_object() || !ReadSprite(t, toy.sprite) || !LayoutFile::ReadInt(t, "type", toy.type) ||
            !LayoutFile::ReadInt(t, "color", toy.color) ||
            !LayoutFile::ReadInt(t, "TargetRotation", toy.targetRotation)) {
            error = "a toy needs \"sprite\", \"type\", \"color\" and \"TargetRotation\"";
            return std::nullopt;
        }
        l.Toys.push_back(std::move(toy));
    }
    const auto boxes = root.find("Boxes");
    if (boxes == root.end() || !boxes->is_array()) {
        error = "\"Boxes\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& b : *boxes) {
        ToysLayout::BoxTemplate box;
        if (!b.is_object() || !ReadSprite(b, box.sprite) || !LayoutFile::ReadInt(b, "color", box.color)) {
            error = "a box needs \"sprite\" and \"color\"";
            return std::nullopt;
        }
        l.Boxes.push_back(std::move(box));
    }
    // The shape of the JSON is right by now; this checks whether the numbers fit the game.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// Returns the first fault found, in the order of the checks.
std::string ToysLayout::Validate() const {
    // Gives an empty string when the count fits. Two entries where three or more are needed give
    // the text: holds 2 positions, not at least 3.
    auto count = [](const char* key, std::size_t have, std::size_t need, bool atLeast) {
        if (atLeast ? have >= need : have == need) return std::string();
        return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " +
               (atLeast ? "at least " : "") + std::to_string(need);
    };
    // Three boxes and three waves at the easiest level, four of each at the hardest.
    for (const std::string& e :
         {count("EasyBoxesPositions", EasyBoxesPositions.size(), 3, false),
          count("HardBoxesPositions", HardBoxesPositions.size(), 4, false),
          count("EasyToysStartPositions", EasyToysStartPositions.size(), 3, false),
          count("HardToysStartPositions", HardToysStartPositions.size(), 4, false),
          count("EasyToysPositions", EasyToysPositions.size(), 3, true),
          count("HardToysPositions", HardToysPositions.size(), 4, true),
          count("IconsPositions", IconsPositions.size(), 3, true),
          count("IconsHardPositions", IconsHardPositions.size(), 4, true)})
        if (!e.empty()) return e;
    std::set<std::pair<int, int>> pairs;
    for (const ToyTemplate& t : Toys) {
        // The range test runs before the pair is stored. That is what lets the count of 20 below
        // prove full coverage: 5 types times 4 colours leave no other pairs.
        if (t.type < 1 || t.type > 5 || t.color < 1 || t.color > 4)
            return "toy \"" + t.sprite + "\" has a type outside 1..5 or a colour outside 1..4";
        if (!pairs.insert({t.type, t.color}).second)
            return "toy \"" + t.sprite + "\" repeats a type and colour";
    }
    if (pairs.size() != 20) return "the toys do not cover every type in every colour";
    std::set<int> colors;
    for (const BoxTemplate& b : Boxes) {
        // insert reports false for a colour already present, and is reached only for a colour in
        // range.
        if (b.color < 1 || b.color > 4 || !colors.insert(b.color).second)
            return "box \"" + b.sprite + "\" has a colour outside 1..4 or one already used";
    }
    // Catches missing colours: boxes coloured 1, 2 and 3 pass the loop but leave a set of three.
    if (colors.size() != 4) return "there must be one box per colour";
    return {};
}

ToysLayout ToysLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<ToysLayout>(text, fileName, Page, log, Read, &ToysLayout::BuiltIn);
}

// A file that gives no text leads straight to the built-in layout; text that was read goes on to
// Parse, which has the same fallback.
ToysLayout ToysLayout::Load(const engine::FileSource& files, const std::string& path,
                            engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game
