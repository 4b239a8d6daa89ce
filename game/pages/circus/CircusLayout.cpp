/*
 * Supplies the circus page's numbers either from a JSON text or from the tables in BuiltIn, and
 * lets a file's numbers through only when they fit the game's rules. Load reads the file and hands
 * its text to Parse, which gives LayoutFile two callbacks: Read to turn JSON into a layout and
 * BuiltIn as the fallback. Read fills a fresh layout key by key, stops at the first fault with a
 * message in error, and ends with Validate. Types, colours and sides are numbered from 1, as in
 * the page's enums.
 */
#include "game/pages/circus/CircusLayout.h"

#include "game/sorting-core/LayoutFile.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace game::circus {

using engine::Vector2;
using Json = LayoutFile::Json;

namespace {

constexpr const char* Page = "the circus page";
constexpr int Types = 4;
constexpr int Colors = 4;
// Props of one colour a wave, and the clowns at each difficulty.
constexpr std::size_t PerColour = 2;
// Indexed by difficulty less one. Twice these numbers, 4, 6 and 8, is a wave's prop count and so
// the upper limit for start places.
constexpr std::size_t ClownsAt[] = {2, 3, 4};

std::vector<Vector2> Row(std::initializer_list<float> xs, float y) {
    std::vector<Vector2> row;
    for (float x : xs)
        row.push_back({x, y});
    return row;
}

} // namespace

// Returned without a call to Validate, so a change here has to keep the same rules by hand: 2, 3
// and 4 clown places, one clown per colour, and two distinct poses for each type and colour.
CircusLayout CircusLayout::BuiltIn() {
    CircusLayout l;
    l.EasyClownsPositions = Row({-420, 420}, 20);
    l.MediumClownsPositions = Row({-620, 0, 620}, 20);
    l.HardClownsPositions = Row({-750, -250, 250, 750}, 20);
    // The props wait on the ring's rim, clear of the middle where the progress stars stand.
    l.EasyStartPositions = Row({-340, 340}, -410);
    // Fewer places than a wave has props: four for six here and six for eight on hard. The rest
    // come in one by one as props are placed.
    l.MediumStartPositions = Row({-760, -400, 400, 760}, -410);
    l.HardStartPositions = Row({-880, -600, -320, 320, 600, 880}, -410);
    l.IconsPositions = Row({-200, 0, 200}, 0);
    l.Spotlights = {{"circus_spotlight_1", {-470, 37}}, {"circus_spotlight_2", {470, 37}},
                    {"circus_spotlight_3", {0, 177}}};
    const char* colors[] = {"green", "yellow", "purple", "blue"};
    for (int c = 0; c < Colors; ++c)
        l.Clowns.push_back({colors[c], c + 1});
    // The pose of each kind on each side: balls on the shoes' toes, cakes on the palms,
    // balloons and umbrellas in the hands leaning towards the head (the left umbrella mirrored).
    struct Pose {
        const char* kind;
        bool hand;
        Vector2 at, scale;
        int depth, turn;
    };
    // The row is the type less one and the column the side less one, so rows must stay in the
    // order of ItemType, with left before right.
    const Pose poses[Types][2] = {
        {{"ball", false, {-140, -168}, {0.75f, 0.75f}, 7, 12}, {"ball", false, {140, -168}, {0.75f, 0.75f}, 7, -12}},
        {{"cake", true, {0, 60}, {0.6f, 0.6f}, 8, 0}, {"cake", true, {0, 60}, {0.6f, 0.6f}, 8, 0}},
        {{"balloon", true, {10, 138}, {0.95f, 0.95f}, 6, -4}, {"balloon", true, {-10, 138}, {0.95f, 0.95f}, 6, 4}},
        {{"umbrella", true, {15, 109}, {-0.95f, 0.95f}, 6, -8},
         {"umbrella", true, {-15, 109}, {0.95f, 0.95f}, 6, 8}},
    };
    for (int t = 0; t < Types; ++t)
        for (int c = 0; c < Colors; ++c)
            for (int side = 0; side < 2; ++side) {
                const Pose& p = poses[t][side];
                // Four types, four colours and two sides give 32 templates. For t = 0, c = 1 and
                // side = 1 this makes "circus_ball_yellow" with type 1, colour 2 and side 2; both
                // sides share one sprite name.
                l.Items.push_back({std::string("circus_") + p.kind + "_" + colors[c], t + 1, c + 1, side + 1,
                                   p.hand, p.at, p.scale, p.depth, p.turn});
            }
    return l;
}

namespace {

std::optional<CircusLayout> Read(const Json& root, std::string& error) {
    CircusLayout l;
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"EasyClownsPositions", &l.EasyClownsPositions},
        {"MediumClownsPositions", &l.MediumClownsPositions},
        {"HardClownsPositions", &l.HardClownsPositions},
        {"EasyStartPositions", &l.EasyStartPositions},
        {"MediumStartPositions", &l.MediumStartPositions},
        {"HardStartPositions", &l.HardStartPositions},
        {"IconsPositions", &l.IconsPositions},
    };
    for (const auto& [key, list] : lists)
        if (!LayoutFile::ReadPositions(root, key, *list, error)) return std::nullopt;
    // The pointer leads into root and copies nothing, so it holds as long as root does. A null
    // return has already set error, so the callers can simply give up.
    auto array = [&](const char* key) -> const Json* {
        const auto it = root.find(key);
        if (it == root.end() || !it->is_array()) {
            error = std::string("\"") + key + "\" is missing or not a list";
            return nullptr;
        }
        return &*it;
    };
    const Json* spotlights = array("Spotlights");
    if (!spotlights) return std::nullopt;
    for (const Json& s : *spotlights) {
        CircusLayout::Spotlight spot;
        if (!s.is_object() || !LayoutFile::ReadText(s, "sprite", spot.sprite) ||
            !LayoutFile::ReadPosition(s, "at", spot.at)) {
            error = "a spotlight needs \"sprite\" and \"at\" as [x, y]";
            return std::nullopt;
        }
        l.Spotlights.push_back(spot);
    }
    const Json* clowns = array("Clowns");
    if (!clowns) return std::nullopt;
    for (const Json& c : *clowns) {
        CircusLayout::ClownTemplate clown;
        if (!c.is_object() || !LayoutFile::ReadText(c, "skin", clown.skin) ||
            !LayoutFile::ReadInt(c, "color", clown.color)) {
            error = "a clown needs \"skin\" and \"color\"";
            return std::nullopt;
        }
        l.Clowns.push_back(std::move(clown));
    }
    const Json* items = array("Items");
    if (!items) return std::nullopt;
    for (const Json& i : *items) {
        CircusLayout::ItemTemplate item;
        // A non-object gets the end iterator here, so hand can be compared below whatever the
        // entry is. The boolean test there is what makes the later get<bool> valid.
        const auto hand = i.is_object() ? i.find("IsHandItem") : i.end();
        if (!i.is_object() || !LayoutFile::ReadText(i, "sprite", item.sprite) ||
            !LayoutFile::ReadInt(i, "type", item.type) || !LayoutFile::ReadInt(i, "color", item.color) ||
            !LayoutFile::ReadInt(i, "Syde", item.syde) || hand == i.end() || !hand->is_boolean() ||
            !LayoutFile::ReadPosition(i, "TargetPosition", item.targetPosition) ||
            !LayoutFile::ReadPosition(i, "TargetScale", item.targetScale) ||
            !LayoutFile::ReadInt(i, "TargetDepth", item.targetDepth) ||
            !LayoutFile::ReadInt(i, "RotationZ", item.rotationZ)) {
            error = "a prop needs \"sprite\", \"type\", \"color\", \"Syde\", \"IsHandItem\", "
                    "\"TargetPosition\", \"TargetScale\", \"TargetDepth\" and \"RotationZ\"";
            return std::nullopt;
        }
        item.isHandItem = hand->get<bool>();
        l.Items.push_back(std::move(item));
    }
    // Well-formed JSON can still break the game's counts, so the finished layout is checked as a
    // whole; an empty text means it passed.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// Reports the first fault found, in a fixed order: positions by difficulty, icons and spotlights,
// clowns, then props. Later steps lean on earlier ones: the pairs of props are looked up by types
// and colours already known to be in range.
std::string CircusLayout::Validate() const {
    const std::vector<Vector2>* clowns[] = {&EasyClownsPositions, &MediumClownsPositions,
                                            &HardClownsPositions};
    const std::vector<Vector2>* starts[] = {&EasyStartPositions, &MediumStartPositions,
                                            &HardStartPositions};
    const char* names[] = {"Easy", "Medium", "Hard"};
    for (int d = 0; d < 3; ++d) {
        const std::string level = names[d];
        if (clowns[d]->size() != ClownsAt[d])
            return "\"" + level + "ClownsPositions\" holds " + std::to_string(clowns[d]->size()) +
                   " positions, not " + std::to_string(ClownsAt[d]);
        // A wave brings two props of each clown's colour; no more can wait at once.
        const std::size_t wave = PerColour * ClownsAt[d];
        if (starts[d]->empty() || starts[d]->size() > wave)
            return "\"" + level + "StartPositions\" holds " + std::to_string(starts[d]->size()) +
                   " positions, not 1 to " + std::to_string(wave);
    }
    if (IconsPositions.size() < 3) return "\"IconsPositions\" holds fewer than 3 positions, one a wave";
    if (Spotlights.size() < 3) return "\"Spotlights\" holds fewer than 3 spotlights";
    std::set<int> colors;
    // The second value of insert tells whether the colour was new: 1, 2, 2 fails at the third
    // clown. With range and duplicates ruled out, four colours in the set means each of 1 to 4
    // once.
    for (const ClownTemplate& c : Clowns)
        if (c.color < 1 || c.color > Colors || !colors.insert(c.color).second)
            return "clown \"" + c.skin + "\" has a colour outside 1..4 or one already used";
    if (colors.size() != Colors) return "there must be one clown per colour";
    // The first two templates of a type and colour go to the two props a clown gets of it.
    std::map<std::pair<int, int>, std::vector<const ItemTemplate*>> pairs;
    for (const ItemTemplate& i : Items) {
        if (i.type < 1 || i.type > Types || i.color < 1 || i.color > Colors)
            return "prop \"" + i.sprite + "\" has a type or a colour outside 1..4";
        if (i.syde < 1 || i.syde > 2) return "prop \"" + i.sprite + "\" has a \"Syde\" outside 1..2";
        pairs[{i.type, i.color}].push_back(&i);
    }
    for (int t = 1; t <= Types; ++t)
        for (int c = 1; c <= Colors; ++c) {
            // A pair without templates is created empty by the map's operator, so it fails the
            // size test below.
            const auto& list = pairs[{t, c}];
            if (list.size() < PerColour)
                return "fewer than 2 props of type " + std::to_string(t) + " in colour " +
                       std::to_string(c);
            // Side, hand flag and position must all agree for a clash. The built-in cakes share
            // {0, 60} and are both hand items, yet pass because their sides differ.
            if (list[0]->syde == list[1]->syde && list[0]->isHandItem == list[1]->isHandItem &&
                list[0]->targetPosition == list[1]->targetPosition)
                return "the two props \"" + list[0]->sprite + "\" of a clown would take the same place";
        }
    return {};
}

CircusLayout CircusLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<CircusLayout>(text, fileName, Page, log, Read, &CircusLayout::BuiltIn);
}

// A file that can't be read ends here with the built-in layout, while one that reads but has a
// fault falls back inside Parse.
CircusLayout CircusLayout::Load(const engine::FileSource& files, const std::string& path, engine::Log& log) {
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game::circus
