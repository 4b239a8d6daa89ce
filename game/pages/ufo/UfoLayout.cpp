/*
 * Supplies the ufo page's layout, either read from JSON or built in code. Load fetches the text
 * and hands it to Parse, which is given Read as the reader and BuiltIn as the fallback. Read
 * checks the shape of each entry and then lets Validate judge the whole, so a layout read from the
 * file is accepted complete or not at all.
 */
#include "game/pages/ufo/UfoLayout.h"

#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <set>
#include <utility>

namespace game {

using engine::Vector2;
using Json = LayoutFile::Json;

namespace {
constexpr const char* Page = "the ufo page";
// Ordered like Alien::AlienColor, whose values start at 1, so colour c has its name at index c -
// 1.
const char* const ColourNames[] = {"blue", "orange", "yellow", "violet", "purple"};
} // namespace

UfoLayout UfoLayout::BuiltIn() {
    UfoLayout l;
    // The pilot's seat is also the last passenger seat: it is free from the second wave on.
    const std::vector<Vector2> seats = {{0, 150}, {250, 150}, {-250, 150}};
    // Ship n serves eye count n. The x position 680 * (n - 2) gives -680, 0 and 680, spreading the
    // ships evenly around the centre.
    for (int n = 1; n <= 3; ++n)
        l.Ships.push_back({n, {static_cast<float>(680 * (n - 2)), 280}, 0.75f, {-250, 150}, seats});
    l.FirstAliensPositions = {{-680, -110}, {0, -110}, {680, -110},
                              {-680, -420}, {0, -420}, {680, -420}};
    l.SecondAliensPositions = {{-860, -110}, {-430, -110}, {0, -110}, {430, -110}, {860, -110},
                               {-645, -420}, {-215, -420}, {215, -420}, {645, -420}};
    l.AlienSize = {210, 250};
    // Five colours times three eye counts give the fifteen templates, from "blue_1" to "purple_3".
    // The skin names must match those in the alien skeleton.
    for (int c = 1; c <= 5; ++c)
        for (int e = 1; e <= 3; ++e)
            l.Aliens.push_back({std::string(ColourNames[c - 1]) + "_" + std::to_string(e), c, e});
    return l;
}

namespace {

// Fills a local layout and stops at the first fault, leaving its message in error and returning
// nothing, so a half-read layout never gets out.
std::optional<UfoLayout> Read(const Json& root, std::string& error) {
    UfoLayout l;
    if (!LayoutFile::ReadPositions(root, "FirstAliensPositions", l.FirstAliensPositions, error) ||
        !LayoutFile::ReadPositions(root, "SecondAliensPositions", l.SecondAliensPositions, error))
        return std::nullopt;
    // This reader takes no error argument, unlike ReadPositions, so the message is written here.
    if (!LayoutFile::ReadPosition(root, "AlienSize", l.AlienSize)) {
        error = "\"AlienSize\" is missing or not [width, height]";
        return std::nullopt;
    }
    const auto ships = root.find("Ships");
    if (ships == root.end() || !ships->is_array()) {
        error = "\"Ships\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& s : *ships) {
        UfoLayout::Ship ship;
        // The object test comes first and short-circuits, so the field readers never see an entry
        // that is not an object.
        if (!s.is_object() || !LayoutFile::ReadInt(s, "Number", ship.number) ||
            !LayoutFile::ReadPosition(s, "Position", ship.position) ||
            !LayoutFile::ReadNumber(s, "Scale", ship.scale) ||
            !LayoutFile::ReadPosition(s, "DefaultBoatPosition", ship.pilotSeat)) {
            error = "a ship needs \"Number\", \"Position\", \"Scale\" and \"DefaultBoatPosition\"";
            return std::nullopt;
        }
        if (!LayoutFile::ReadPositions(s, "TargetPositions", ship.seats, error)) {
            // The number has already been read at this point, so it can tell which ship the seat
            // fault belongs to.
            error = "ship " + std::to_string(ship.number) + ": " + error;
            return std::nullopt;
        }
        l.Ships.push_back(std::move(ship));
    }
    const auto aliens = root.find("Aliens");
    if (aliens == root.end() || !aliens->is_array()) {
        error = "\"Aliens\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& a : *aliens) {
        UfoLayout::AlienTemplate alien;
        if (!a.is_object() || !LayoutFile::ReadText(a, "skin", alien.skin) ||
            !LayoutFile::ReadInt(a, "color", alien.color) ||
            !LayoutFile::ReadInt(a, "EyesCount", alien.eyes)) {
            error = "an alien needs \"skin\", \"color\" and \"EyesCount\"";
            return std::nullopt;
        }
        l.Aliens.push_back(std::move(alien));
    }
    // Validate's text doubles as the result: empty means the layout is accepted, anything else
    // becomes the error.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// Reports only the first fault found. The counts are exact, not minimums: a list of seven
// first-wave positions is refused just like one of five.
std::string UfoLayout::Validate() const {
    auto count = [](const char* key, std::size_t have, std::size_t need) {
        if (have == need) return std::string();
        return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " +
               std::to_string(need);
    };
    // The first wave fills the two free seats of three ships; every later wave all nine.
    for (const std::string& e : {count("FirstAliensPositions", FirstAliensPositions.size(), 6),
                                 count("SecondAliensPositions", SecondAliensPositions.size(), 9)})
        if (!e.empty()) return e;
    if (AlienSize.x <= 0 || AlienSize.y <= 0) return "\"AlienSize\" must be positive";
    std::set<int> numbers;
    for (const Ship& s : Ships) {
        // The insert fails on a number already present, so ships numbered 1, 2, 2 are refused at
        // the third entry.
        if (s.number < 1 || s.number > 3 || !numbers.insert(s.number).second)
            return "ship " + std::to_string(s.number) +
                   " has a number outside 1..3 or one already used";
        if (s.seats.size() != 3)
            return "ship " + std::to_string(s.number) + " has " + std::to_string(s.seats.size()) +
                   " seats, not 3";
        // Written as a negated comparison so that a NaN scale is refused as well.
        if (!(s.scale > 0)) return "ship " + std::to_string(s.number) + " has a scale that is not positive";
    }
    // Numbers are within 1..3 and unique by now, so three of them can only be 1, 2 and 3.
    if (numbers.size() != 3) return "there must be one ship for each eye count 1, 2 and 3";
    std::set<std::pair<int, int>> pairs;
    for (const AlienTemplate& a : Aliens) {
        if (a.color < 1 || a.color > 5 || a.eyes < 1 || a.eyes > 3)
            return "alien \"" + a.skin + "\" has a colour outside 1..5 or an eye count outside 1..3";
        if (!pairs.insert({a.color, a.eyes}).second)
            return "alien \"" + a.skin + "\" repeats a colour and eye count";
    }
    // The same reasoning as for ships: 5 colours times 3 eye counts make 15 possible pairs, and
    // with repeats and outsiders already refused, 15 entries cover them all.
    if (pairs.size() != 15) return "the aliens do not cover every eye count in every colour";
    return {};
}

UfoLayout UfoLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<UfoLayout>(text, fileName, Page, log, Read, &UfoLayout::BuiltIn);
}

UfoLayout UfoLayout::Load(const engine::FileSource& files, const std::string& path,
                          engine::Log& log) {
    // Without any text there is nothing to parse, so the built-in layout is returned directly.
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game
