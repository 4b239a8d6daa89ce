/*
 * Turns the fiord layout's JSON text into a checked FiordLayout, or falls back to the numbers
 * built in here. Load fetches the text and passes it to Parse, which gives the shared LayoutFile
 * parser both Read and BuiltIn. Read fills the fields one after another and ends with Validate, so
 * a layout it returns has passed the checks. Load returns BuiltIn without validating it, so edits
 * to those numbers must keep the same rules.
 */
#include "game/pages/fiord/FiordLayout.h"

#include "game/pages/fiord/Ship.h"
#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace game {

using engine::Vector2;
using Json = LayoutFile::Json;

namespace {
constexpr const char* Page = "the fiord page";
// Indexed by colour minus one, so the order must follow FiordColor: yellow is 1, blue 2, red 3.
const char* const ColourNames[] = {"yellow", "blue", "red"};
} // namespace

FiordLayout FiordLayout::BuiltIn() {
    FiordLayout l;
    l.EasyShipsPositions = {{-750, 170}, {-250, 170}, {250, 170}, {750, 170}};
    l.HardShipsPositions = {{-770, 280}, {0, 280}, {770, 280}, {-385, 30}, {385, 30}};
    l.VikingsStartPositions = {{-850, -300}, {-510, -300}, {-170, -300},
                               {170, -300},  {510, -300},  {850, -300}};
    l.VikingSize = {190, 260};
    l.SmallScale = 0.7f;
    // Makes 2 x 3 x 4 = 24 templates. The skin name leaves the size out, so figure 3 in blue is
    // "3_blue" both big and small.
    for (int size = 1; size <= 2; ++size)
        for (int color = 1; color <= 3; ++color)
            for (int type = 1; type <= 4; ++type)
                l.Vikings.push_back({std::to_string(type) + "_" + ColourNames[color - 1], size, color, type});
    return l;
}

namespace {

// Stops at the first fault, with error saying what it is, and returns nothing; a half-filled
// layout never leaves this function.
std::optional<FiordLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    FiordLayout l;
    if (!LayoutFile::ReadPositions(root, "EasyShipsPositions", l.EasyShipsPositions, error) ||
        !LayoutFile::ReadPositions(root, "HardShipsPositions", l.HardShipsPositions, error) ||
        !LayoutFile::ReadPositions(root, "VikingsStartPositions", l.VikingsStartPositions, error))
        return std::nullopt;
    if (!LayoutFile::ReadPosition(root, "VikingSize", l.VikingSize)) {
        error = "\"VikingSize\" is missing or not [width, height]";
        return std::nullopt;
    }
    if (!LayoutFile::ReadNumber(root, "SmallScale", l.SmallScale)) {
        error = "\"SmallScale\" is missing or not a number";
        return std::nullopt;
    }
    const auto vikings = root.find("Vikings");
    if (vikings == root.end() || !vikings->is_array()) {
        error = "\"Vikings\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& v : *vikings) {
        FiordLayout::VikingTemplate viking;
        if (!v.is_object() || !LayoutFile::ReadText(v, "skin", viking.skin) ||
            !LayoutFile::ReadInt(v, "VikingSize", viking.size) ||
            !LayoutFile::ReadInt(v, "VikingColor", viking.color) ||
            !LayoutFile::ReadInt(v, "Type", viking.type)) {
            error = "a Viking needs \"skin\", \"VikingSize\", \"VikingColor\" and \"Type\"";
            return std::nullopt;
        }
        l.Vikings.push_back(std::move(viking));
    }
    // The fields may each be well formed and still not fit together, so the whole is checked once
    // the last Viking is read.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

// Empty when the count lies within low to high, both included. Three easy ships give "holds 3
// positions, not 4", while thirteen start positions give "not 1 to 12".
std::string Count(const char* key, std::size_t have, std::size_t low, std::size_t high) {
    if (have >= low && have <= high) return {};
    const std::string need =
        low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high);
    return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " + need;
}

std::string At(Vector2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

} // namespace

// Reports the first broken rule only, counts before values. Start positions are tested against the
// easy and the hard ships alike, because one list of them serves all levels: a place clear of the
// four easy ships is still refused if a hard one reaches it.
std::string FiordLayout::Validate() const {
    for (const std::string& e : {Count("EasyShipsPositions", EasyShipsPositions.size(), EasyShips, EasyShips),
                                 Count("HardShipsPositions", HardShipsPositions.size(), HardShips, HardShips),
                                 Count("VikingsStartPositions", VikingsStartPositions.size(), 1,
                                       MaxStartPositions)})
        if (!e.empty()) return e;
    // Written as a negated test so that a NaN, which fails each comparison, is refused too.
    if (!(VikingSize.x > 0 && VikingSize.y > 0)) return "\"VikingSize\" must be positive";
    if (!(SmallScale > 0 && SmallScale < 1)) return "\"SmallScale\" must lie between 0 and 1";
    // Two ships in one place would hide one of them.
    for (const auto* list : {&EasyShipsPositions, &HardShipsPositions})
        for (std::size_t i = 0; i < list->size(); ++i)
            for (std::size_t j = i + 1; j < list->size(); ++j)
                if ((*list)[i] == (*list)[j]) return "two ships lie at " + At((*list)[i]);
    // A Viking waiting within a ship's reach would board when merely lifted and let go.
    for (const Vector2& start : VikingsStartPositions)
        for (const auto* list : {&EasyShipsPositions, &HardShipsPositions})
            for (const Vector2& ship : *list)
                if (Ship::InReach(ship, start))
                    return "the start position " + At(start) + " lies within the reach of the ship at " +
                           At(ship);
    // Holds the size, colour and figure of the templates seen so far, to catch repeats and to
    // count the different ones.
    std::set<std::tuple<int, int, int>> kinds;
    for (const VikingTemplate& v : Vikings) {
        if (v.size < 1 || v.size > 2 || v.color < 1 || v.color > 3 || v.type < 1 || v.type > 4)
            return "Viking \"" + v.skin + "\" has a size outside 1..2, a colour outside 1..3 or a figure outside 1..4";
        if (!kinds.insert({v.size, v.color, v.type}).second)
            return "Viking \"" + v.skin + "\" repeats a size, colour and figure";
    }
    // Values out of range and repeats have been turned away above, and only 24 combinations exist,
    // so a count of 24 proves that each is there once.
    if (kinds.size() != TemplatesCount) return "the Vikings do not cover every figure in every size and colour";
    return {};
}

FiordLayout FiordLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<FiordLayout>(text, fileName, Page, log, Read, &FiordLayout::BuiltIn);
}

FiordLayout FiordLayout::Load(const engine::FileSource& files, const std::string& path,
                              engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game
