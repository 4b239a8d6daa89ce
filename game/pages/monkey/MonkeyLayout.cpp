/*
 * Turns the text of the layout file into a checked MonkeyLayout, with a built-in one to fall back
 * on. Load reads the file and hands its text to Parse, which gives Read and BuiltIn to the shared
 * LayoutFile code. Read fills a fresh layout field by field, stops at the first fault with a
 * message in error, and ends with Validate, so a layout it returns has passed both the form and
 * the game rules.
 */
#include "game/pages/monkey/MonkeyLayout.h"

#include "game/pages/monkey/Monkey.h"
#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <set>
#include <utility>

namespace game::monkey {

using engine::Vector2;
using Json = game::LayoutFile::Json;
using game::LayoutFile;

namespace {

constexpr const char* Page = "the monkey page";
const char* const KindNames[] = {"dishes", "medicine", "toys", "gym"};

} // namespace

MonkeyLayout MonkeyLayout::BuiltIn() {
    MonkeyLayout l;
    const float xs[KindsCount] = {-700, -235, 235, 700};
    // For k = 0 this gives type 0 at (-700, 110) with the loop "dishes_work" and the bone "hand".
    for (int k = 0; k < KindsCount; ++k)
        l.Monkeys.push_back({k, {xs[k], 110}, std::string(KindNames[k]) + "_work", "hand"});
    // Each place lies 460 below the monkeys' y of 110, beyond the vertical reach of 200, so a
    // waiting object is out of every monkey's reach.
    l.StartItemsPositions = {{-690, -350}, {-230, -350}, {230, -350}, {690, -350}};
    // Per kind: the one the monkey works with (in its hand), then two in the box at its feet.
    const char* names[KindsCount][3] = {{"monkey_plate_2", "monkey_cup_2", "monkey_pot"},
                                        {"monkey_thermometer", "monkey_bottle", "monkey_bandage"},
                                        {"monkey_ball", "monkey_teddy", "monkey_car"},
                                        {"monkey_dumbbell", "monkey_rope", "monkey_sneaker"}};
    // Twelve objects for four places: the first of each kind is Movable, so its target is local to
    // the bone, while the other two are placed relative to the monkey.
    for (int k = 0; k < KindsCount; ++k) {
        l.Objects.push_back({names[k][0], k, {-10, -35}, 4, true});
        l.Objects.push_back({names[k][1], k, {-185, -135}, 1, false});
        l.Objects.push_back({names[k][2], k, {-85, -120}, 2, false});
    }
    return l;
}

namespace {

// Returns no layout on a fault and drops what was read so far, so a half-read file leaves nothing
// behind.
std::optional<MonkeyLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    MonkeyLayout l;
    if (!LayoutFile::ReadPositions(root, "StartItemsPositions", l.StartItemsPositions, error))
        return std::nullopt;
    const auto monkeys = root.find("Monkeys");
    if (monkeys == root.end() || !monkeys->is_array()) {
        error = "\"Monkeys\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& m : *monkeys) {
        MonkeyLayout::Monkey monkey;
        // The chain stops at the first field that cannot be read, so one message names all four
        // rather than the one at fault.
        if (!m.is_object() || !LayoutFile::ReadInt(m, "Type", monkey.type) ||
            !LayoutFile::ReadPosition(m, "Position", monkey.position) ||
            !LayoutFile::ReadText(m, "IdleAnimation", monkey.idleAnimation) ||
            !LayoutFile::ReadText(m, "Bone", monkey.bone)) {
            error = "a monkey needs \"Type\", \"Position\", \"IdleAnimation\" and \"Bone\"";
            return std::nullopt;
        }
        l.Monkeys.push_back(std::move(monkey));
    }
    const auto objects = root.find("ItemsTemplates");
    if (objects == root.end() || !objects->is_array()) {
        error = "\"ItemsTemplates\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& o : *objects) {
        MonkeyLayout::Object object;
        if (!o.is_object() || !LayoutFile::ReadText(o, "sprite", object.sprite) ||
            !LayoutFile::ReadInt(o, "Type", object.type) ||
            !LayoutFile::ReadPosition(o, "TargetPosition", object.targetPosition)) {
            error = "an object needs \"sprite\", \"Type\" and \"TargetPosition\"";
            return std::nullopt;
        }
        // The depth and the bone are optional: depth 1, on the monkey itself.
        if (o.contains("TargetDepth") && !LayoutFile::ReadInt(o, "TargetDepth", object.targetDepth)) {
            error = "object \"" + object.sprite + "\": \"TargetDepth\" is not a whole number";
            return std::nullopt;
        }
        // An absent "Movable" leaves the default false, but a value of another type, such as 1,
        // rejects the file.
        if (const auto movable = o.find("Movable"); movable != o.end()) {
            if (!movable->is_boolean()) {
                error = "object \"" + object.sprite + "\": \"Movable\" is not true or false";
                return std::nullopt;
            }
            object.movable = movable->get<bool>();
        }
        l.Objects.push_back(std::move(object));
    }
    // Validate returns an empty text for a good layout, which also clears error on success.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

std::string MonkeyLayout::Validate() const {
    if (Monkeys.size() != static_cast<std::size_t>(KindsCount))
        return "\"Monkeys\" holds " + std::to_string(Monkeys.size()) + " monkeys, not 4";
    std::set<int> kinds;
    for (const Monkey& m : Monkeys) {
        // The range is tested before the type indexes KindNames below. insert reports false for a
        // repeat, and with exactly four monkeys and no repeats in 0..3 each kind has one monkey.
        if (m.type < 0 || m.type >= KindsCount || !kinds.insert(m.type).second)
            return "a monkey has a type outside 0..3 or one already used";
        if (m.idleAnimation.empty() || m.bone.empty())
            return std::string("the ") + KindNames[m.type] + " monkey has no idle animation or no bone";
    }
    if (Objects.empty()) return "\"ItemsTemplates\" is empty";
    // Every place must have an object to fill it at the start: twelve objects allow 1 to 12
    // places.
    if (StartItemsPositions.empty() || StartItemsPositions.size() > Objects.size())
        return "\"StartItemsPositions\" holds " + std::to_string(StartItemsPositions.size()) +
               " positions, not 1 to " + std::to_string(Objects.size());
    std::set<std::string> sprites;
    std::set<int> served;
    for (const Object& o : Objects) {
        if (o.type < 0 || o.type >= KindsCount) return "object \"" + o.sprite + "\" has a type outside 0..3";
        if (!sprites.insert(o.sprite).second) return "object \"" + o.sprite + "\" is listed twice";
        // Gathers the kinds that have at least one object, for the test after the loop.
        served.insert(o.type);
    }
    // A monkey with nothing to take would stand there for the whole level.
    for (int k = 0; k < KindsCount; ++k)
        if (!served.count(k)) return std::string("no object is for the ") + KindNames[k] + " monkey";
    // An object waiting within a monkey's reach would be taken when merely lifted and let go.
    for (const Vector2& start : StartItemsPositions)
        for (const Monkey& m : Monkeys)
            if (m.position.x - game::monkey::Monkey::ReachX < start.x &&
                start.x < m.position.x + game::monkey::Monkey::ReachX &&
                m.position.y - game::monkey::Monkey::ReachY < start.y &&
                start.y < m.position.y + game::monkey::Monkey::ReachY)
                return std::string("a start position lies within the reach of the ") + KindNames[m.type] +
                       " monkey";
    return {};
}

MonkeyLayout MonkeyLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<MonkeyLayout>(text, fileName, Page, log, Read, &MonkeyLayout::BuiltIn);
}

// An unreadable file skips Parse and goes straight to the built-in layout.
MonkeyLayout MonkeyLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game::monkey
