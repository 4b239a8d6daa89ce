/*
 * Supplies the numbers of the robots page, from a JSON text or from values built into the code.
 * Load reads the file and passes its text to Parse, which hands Read and BuiltIn to the shared
 * LayoutFile helper as the reader and the fallback. Read takes the whole layout or nothing: it
 * stops at the first fault with a message in `error`, and what it has read must still pass
 * Validate.
 */
#include "game/pages/robots/RobotsLayout.h"

#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <set>
#include <utility>

namespace game {

using engine::Vector2;
using Json = LayoutFile::Json;

namespace {

constexpr const char* Page = "the robots page";
// Indexed by part type - 1, in the order of RobotItem::ItemType. The words are also part of the
// built-in sprite names, so they must match the atlas.
const char* const Kinds[] = {"hat", "glasses", "pants", "tools"};

} // namespace

RobotsLayout RobotsLayout::BuiltIn() {
    RobotsLayout l;
    // Hat on the head, glasses over the eyes, trousers on the hips, tools in the right hand.
    const std::vector<Place> places = {{{0, 245}, 0}, {{0, 0}, 0}, {{0, -12}, 0}, {{0, 0}, 0}};
    const float xs[] = {-350, 200, 750};
    for (int n = 1; n <= 3; ++n) {
        // Robot n takes xs[n - 1], so robot 2 stands at (200, -80), and it alone has tools of its
        // own. Each robot gets its own copy of the common places, so the changes below touch one
        // robot only; data[0] is its hat and data[3] its tools.
        RobotEntry robot{n, {xs[n - 1], -80}, n == 2, places};
        if (n == 1) robot.data[0].position.y = 228; // the cap sits lower than the other hats
        if (n == 1) robot.data[3].rotationZ = -15;
        if (n == 3) robot.data[3].position = {40, -40};
        l.Robots.push_back(std::move(robot));
    }
    l.StartItemsPositions = {{-830, 250}, {-830, 0}, {-830, -250}};
    l.IconsPositions = {{-90, 455}, {130, 455}, {350, 455}, {570, 455}};
    // Type 3 and robot 2 give the sprite robots_pants_2. Four types for three robots make the 12
    // parts Validate asks for.
    for (int t = 1; t <= 4; ++t)
        for (int n = 1; n <= 3; ++n)
            l.Parts.push_back({std::string("robots_") + Kinds[t - 1] + "_" + std::to_string(n), t, n});
    return l;
}

namespace {

std::optional<RobotsLayout> Read(const Json& root, std::string& error) {
    RobotsLayout l;
    // ReadPositions is handed `error` to fill in; the single-value readers below are not, so their
    // failures are worded here.
    if (!LayoutFile::ReadPositions(root, "StartItemsPositions", l.StartItemsPositions, error) ||
        !LayoutFile::ReadPositions(root, "IconsPositions", l.IconsPositions, error))
        return std::nullopt;
    const auto robots = root.find("Robots");
    if (robots == root.end() || !robots->is_array()) {
        error = "\"Robots\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& r : *robots) {
        RobotsLayout::RobotEntry robot;
        // For an entry that is no object `hands` is just r.end(), and the test below stops at its
        // first clause, before a key is looked up in it. That clause has to stay first.
        const auto hands = r.is_object() ? r.find("ItemsInHands") : r.end();
        if (!r.is_object() || !LayoutFile::ReadInt(r, "RobotNumber", robot.number) ||
            !LayoutFile::ReadPosition(r, "Position", robot.position) || hands == r.end() ||
            !hands->is_boolean()) {
            error = "a robot needs \"RobotNumber\", \"Position\" and \"ItemsInHands\" (true or false)";
            return std::nullopt;
        }
        robot.itemsInHands = hands->get<bool>();
        const auto data = r.find("Data");
        if (data == r.end() || !data->is_array()) {
            error = "robot " + std::to_string(robot.number) + ": \"Data\" is missing or not a list";
            return std::nullopt;
        }
        // An entry does not name its part type. The first is for type 1, the second for type 2 and
        // so on, so their order in the file matters.
        for (const Json& d : *data) {
            RobotsLayout::Place place;
            if (!d.is_object() || !LayoutFile::ReadPosition(d, "Position", place.position) ||
                !LayoutFile::ReadInt(d, "RotationZ", place.rotationZ)) {
                error = "robot " + std::to_string(robot.number) +
                        ": a \"Data\" entry needs \"Position\" and \"RotationZ\"";
                return std::nullopt;
            }
            robot.data.push_back(place);
        }
        l.Robots.push_back(std::move(robot));
    }
    const auto parts = root.find("Parts");
    if (parts == root.end() || !parts->is_array()) {
        error = "\"Parts\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& p : *parts) {
        RobotsLayout::PartTemplate part;
        if (!p.is_object() || !LayoutFile::ReadText(p, "sprite", part.sprite) ||
            !LayoutFile::ReadInt(p, "Type", part.type) ||
            !LayoutFile::ReadInt(p, "RobotNumber", part.robot)) {
            error = "a part needs \"sprite\", \"Type\" and \"RobotNumber\"";
            return std::nullopt;
        }
        l.Parts.push_back(std::move(part));
    }
    // Only the shape of the file is known to be right so far; counts, ranges and repeats are
    // checked here. An empty text means no fault, so `error` is empty on success.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// Returns the first fault it meets, going through robots, waiting places, icons and parts in that
// order.
std::string RobotsLayout::Validate() const {
    if (Robots.size() != 3)
        return "\"Robots\" holds " + std::to_string(Robots.size()) + " robots, not 3";
    std::set<int> numbers;
    for (const RobotEntry& r : Robots) {
        // With exactly three robots, numbers within 1..3 and no repeats, the numbers must be 1, 2
        // and 3, in whatever order the file lists them.
        if (r.number < 1 || r.number > 3 || !numbers.insert(r.number).second)
            return "robot number " + std::to_string(r.number) + " is outside 1..3 or used twice";
        if (r.data.size() != 4)
            return "robot " + std::to_string(r.number) + " has " + std::to_string(r.data.size()) +
                   " \"Data\" entries, not 4 (one per part type)";
    }
    if (StartItemsPositions.size() != 3)
        return "\"StartItemsPositions\" holds " + std::to_string(StartItemsPositions.size()) +
               " positions, not 3";
    // Four is a lower bound, one icon for each wave, while the other counts are exact; extra icon
    // places pass.
    if (IconsPositions.size() < 4)
        return "\"IconsPositions\" holds " + std::to_string(IconsPositions.size()) +
               " positions, not at least 4";
    std::set<std::pair<int, int>> pairs;
    for (const PartTemplate& p : Parts) {
        if (p.type < 1 || p.type > 4 || p.robot < 1 || p.robot > 3)
            return "part \"" + p.sprite + "\" has a type outside 1..4 or a robot outside 1..3";
        if (!pairs.insert({p.type, p.robot}).second)
            return "part \"" + p.sprite + "\" repeats a type and robot";
    }
    // The pairs are in range and unique by now, and 4 types by 3 robots allow just 12 of them. So
    // 12 means that none is left out, and a file with 11 parts fails here.
    if (pairs.size() != 12) return "the parts do not give every robot one part of every type";
    return {};
}

RobotsLayout RobotsLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<RobotsLayout>(text, fileName, Page, log, Read, &RobotsLayout::BuiltIn);
}

RobotsLayout RobotsLayout::Load(const engine::FileSource& files, const std::string& path,
                                engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game
