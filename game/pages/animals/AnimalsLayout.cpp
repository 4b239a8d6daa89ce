/*
 * Supplies the animals page's layout from a JSON file or from built-in values. Load fetches the
 * text and Parse gives it to the shared layout parser together with Read, which converts the
 * fields and ends with Validate. The first problem found stops the reading and is passed on as a
 * message. Kinds are handled as the numbers 0 to 2, which index the names, the spot keys and the
 * spot lists alike.
 */
#include "game/pages/animals/AnimalsLayout.h"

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
constexpr const char* Page = "the animals page";
// The order must match Animal::Type and SpotKeys, because a name's place here becomes the animal's
// kind.
const char* const KindNames[] = {"bird", "rabbit", "fish"};
const char* const Colours[] = {"green", "yellow", "purple", "blue", "red", "orange"};
const char* const SpotKeys[] = {"BirdsPositions", "RabbitsPositions", "FishPositions"};

// A home of five spots in two rows around its marker (top middle): its art is drawn around them.
std::vector<Vector2> Home(float centreX) {
    // Home(-720) puts the columns at x = -910, -720 and -530. The top row has no middle spot, as
    // the marker sits there at (-720, 330).
    return {{centreX - 190, 330}, {centreX + 190, 330}, {centreX - 190, 110}, {centreX, 110},
            {centreX + 190, 110}};
}
} // namespace

// Any number other than 0 or 1 gives the fish spots, so callers must keep the kind within 0 to 2.
const std::vector<Vector2>& AnimalsLayout::Spots(int kind) const {
    if (kind == 0) return BirdsPositions;
    if (kind == 1) return RabbitsPositions;
    return FishPositions;
}

AnimalsLayout AnimalsLayout::BuiltIn() {
    AnimalsLayout l;
    l.SnapItemsPositions = {{-720, 330}, {0, 330}, {720, 330}};
    l.StartItemsPositions = {{-800, -380}, {-400, -380}, {0, -380}, {400, -380}, {800, -380}};
    l.BirdsPositions = Home(-720);
    l.RabbitsPositions = Home(0);
    l.FishPositions = Home(720);
    // Three kinds in six colours make 18 animals, above the 15 Validate asks for. Each kind then
    // has five besides its marker, just as many as Home has spots.
    for (int kind = 0; kind < 3; ++kind)
        for (const char* colour : Colours) l.Animals.push_back({kind, colour});
    return l;
}

namespace {

std::optional<AnimalsLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    AnimalsLayout l;
    // The chain stops at the first list that fails, so the message in error belongs to that list.
    if (!LayoutFile::ReadPositions(root, "SnapItemsPositions", l.SnapItemsPositions, error) ||
        !LayoutFile::ReadPositions(root, "StartItemsPositions", l.StartItemsPositions, error) ||
        !LayoutFile::ReadPositions(root, SpotKeys[0], l.BirdsPositions, error) ||
        !LayoutFile::ReadPositions(root, SpotKeys[1], l.RabbitsPositions, error) ||
        !LayoutFile::ReadPositions(root, SpotKeys[2], l.FishPositions, error))
        return std::nullopt;
    // ReadPosition takes no error text, so the message is written here, and one message covers a
    // missing size as well as a zero or negative one.
    if (!LayoutFile::ReadPosition(root, "AnimalSize", l.AnimalSize) || l.AnimalSize.x <= 0 ||
        l.AnimalSize.y <= 0) {
        error = "\"AnimalSize\" is missing or not a positive [width, height]";
        return std::nullopt;
    }
    const auto animals = root.find("Animals");
    if (animals == root.end() || !animals->is_array()) {
        error = "\"Animals\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& a : *animals) {
        AnimalsLayout::AnimalTemplate t;
        std::string kind;
        // The object test comes first, so keys are looked up only in a real object.
        if (!a.is_object() || !LayoutFile::ReadText(a, "kind", kind) ||
            !LayoutFile::ReadText(a, "skin", t.skin)) {
            error = "an animal needs a \"kind\" and a \"skin\"";
            return std::nullopt;
        }
        // Comparing with a std::string compares the letters, not the pointers, and the case must
        // match: "Bird" is refused.
        const auto* name = std::find(std::begin(KindNames), std::end(KindNames), kind);
        if (name == std::end(KindNames)) {
            error = "\"" + kind + "\" is not a kind of animal (bird, rabbit or fish)";
            return std::nullopt;
        }
        // The distance from the start of the table is the kind: "rabbit" gives 1. Unknown names
        // have already been turned away, so the number stays within Validate's counters.
        t.kind = static_cast<int>(name - std::begin(KindNames));
        l.Animals.push_back(std::move(t));
    }
    // Runs last because its checks compare the lists with each other, so all of them must be
    // filled.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// Returns the first broken rule as a message, or an empty string when the layout holds. Each
// animal's kind must already be 0 to 2, as it indexes the counters unchecked.
std::string AnimalsLayout::Validate() const {
    if (SnapItemsPositions.size() != KindsCount)
        return "\"SnapItemsPositions\" holds " + std::to_string(SnapItemsPositions.size()) +
               " positions, not 3";
    if (StartItemsPositions.empty() || StartItemsPositions.size() > MaxStartPositions)
        return "\"StartItemsPositions\" holds " + std::to_string(StartItemsPositions.size()) +
               " positions, not 1 to 12";
    std::size_t perKind[KindsCount] = {};
    for (const AnimalTemplate& t : Animals) ++perKind[t.kind];
    // Must stay ahead of the spot check below, where perKind[k] - 1 is unsigned and would wrap to
    // a huge number for a kind with no animals.
    for (std::size_t k = 0; k < KindsCount; ++k)
        if (perKind[k] == 0)
            return std::string("\"Animals\" has no ") + KindNames[k] + " to sit at home as a marker";
    if (Animals.size() < ItemsCount + KindsCount)
        return "\"Animals\" holds " + std::to_string(Animals.size()) +
               " animals, not at least 15 (12 to place and 3 markers)";
    for (std::size_t k = 0; k < KindsCount; ++k) {
        // Every animal of the kind besides its marker may be among the twelve.
        const std::size_t need = std::min(perKind[k] - 1, ItemsCount);
        const std::vector<Vector2>& spots = Spots(static_cast<int>(k));
        if (spots.size() < need)
            return std::string("\"") + SpotKeys[k] + "\" holds " + std::to_string(spots.size()) +
                   " spots, not at least " + std::to_string(need);
        // Compares each pair once, for exact equality and within one kind only; spots of different
        // kinds are not compared.
        for (std::size_t i = 0; i < spots.size(); ++i)
            for (std::size_t j = i + 1; j < spots.size(); ++j)
                if (spots[i] == spots[j])
                    return std::string("\"") + SpotKeys[k] + "\" lists a spot twice";
    }
    // An animal waiting within reach of a home would go home when merely lifted and let go.
    for (const Vector2& start : StartItemsPositions)
        for (std::size_t k = 0; k < KindsCount; ++k)
            for (const Vector2& spot : Spots(static_cast<int>(k)))
                if (std::abs(start.x - spot.x) < ItemBase::TargetReachX &&
                    std::abs(start.y - spot.y) < ItemBase::TargetReachY)
                    return "a start position lies within the reach of a " +
                           std::string(KindNames[k]) + "s' spot";
    return {};
}

AnimalsLayout AnimalsLayout::Parse(std::string_view text, std::string_view fileName,
                                   engine::Log& log) {
    return LayoutFile::Parse<AnimalsLayout>(text, fileName, Page, log, Read, &BuiltIn);
}

AnimalsLayout AnimalsLayout::Load(const engine::FileSource& files, const std::string& path,
                                  engine::Log& log) {
    const auto text = LayoutFile::ReadFile(files, path, Page, log);
    // A file that cannot be read gives the built-in layout at once, without going through Parse.
    if (!text) return BuiltIn();
    return Parse(*text, path, log);
}

} // namespace game
