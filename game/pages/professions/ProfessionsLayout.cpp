/*
 * Turns the professions page's JSON text into a checked ProfessionsLayout and holds the built-in
 * numbers that stand in for it. Load fetches the text and hands it to Parse, which gives Read and
 * BuiltIn to the shared LayoutFile::Parse. Read fills a layout section by section and ends with
 * Validate. The first fault ends the reading, so Read yields either a complete, checked layout or
 * nothing.
 */
#include "game/pages/professions/ProfessionsLayout.h"

#include "game/pages/professions/Worker.h"
#include "game/sorting-core/LayoutFile.h"

#include <optional>
#include <set>
#include <utility>

namespace game::professions {

using engine::Vector2;
using game::LayoutFile;
using Json = game::LayoutFile::Json;

namespace {

constexpr const char* Page = "the professions page";
constexpr int ProfessionsCount = ProfessionsLayout::WorkersCount;

} // namespace

// Load returns these numbers without running Validate on them, so a change here must keep its
// rules by hand. The things wait at y -330, 450 below the workers at y 120, which satisfies the
// rule about a worker's reach as long as Worker::Reach is at most 450.
ProfessionsLayout ProfessionsLayout::BuiltIn() {
    ProfessionsLayout l;
    l.StartWorkersPositions = {{-720, 120}, {-240, 120}, {240, 120}, {720, 120}};
    l.StartItemsPositions = {{-600, -330}, {-200, -330}, {200, -330}, {600, -330}};
    // Beside (worker frame, on the ground), on the head bone, in the hand bone.
    l.Workers = {
        {0, "building", {{{-150, -158}, 0}, {{0, 172}, 0}, {{39, 46}, -40}}},
        {1, "diving", {{{-145, -122}, 0}, {{0, 66}, 0}, {{51, 61}, 50}}},
        {2, "drawing", {{{-150, -158}, 0}, {{-6, 165}, 10}, {{39, 46}, -40}}},
        {3, "gardening", {{{-150, -148}, 0}, {{0, 160}, 0}, {{-35, -45}, -40}}},
    };
    // Rows follow the trade number and columns the place type: beside, head, hand. The order must
    // match the workers above, or a thing would go to the wrong trade or the wrong place.
    const char* names[ProfessionsCount][PlaceTypesCount] = {{"bricks", "hard_hat", "hammer"},
                                                            {"air_tank", "diving_mask", "flipper"},
                                                            {"paint_bucket", "beret", "paintbrush"},
                                                            {"flower_pot", "straw_hat", "watering_can"}};
    // Makes twelve things, with those for the hand at depth 2 and the others at 1. For example p =
    // 1, type = 2 gives "professions_flipper" for trade 1 at depth 2.
    for (int p = 0; p < ProfessionsCount; ++p)
        for (int type = 0; type < PlaceTypesCount; ++type)
            l.Things.push_back({std::string("professions_") + names[p][type], p, type, type == 2 ? 2 : 1});
    return l;
}

namespace {

// Checks the shape of the JSON before using it: each section must exist and have the right kind,
// and each entry must carry all its fields. The defaults in the structs therefore never fill in
// for a field missing from the file.
std::optional<ProfessionsLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    ProfessionsLayout l;
    if (!LayoutFile::ReadPositions(root, "StartWorkersPositions", l.StartWorkersPositions, error) ||
        !LayoutFile::ReadPositions(root, "StartItemsPositions", l.StartItemsPositions, error))
        return std::nullopt;
    const auto workers = root.find("WorkersTemplates");
    if (workers == root.end() || !workers->is_array()) {
        error = "\"WorkersTemplates\" is missing or not a list";
        return std::nullopt;
    }
    for (const Json& w : *workers) {
        ProfessionsLayout::WorkerTemplate worker;
        // Stays null when the entry is not an object or has no "Data" list, so the single test
        // below covers both cases. It points into root, which outlives the loop, and saves copying
        // the list.
        const Json* data = nullptr;
        if (w.is_object())
            if (const auto found = w.find("Data"); found != w.end() && found->is_array()) data = &*found;
        if (!w.is_object() || !LayoutFile::ReadInt(w, "Profession", worker.profession) ||
            !LayoutFile::ReadText(w, "Skin", worker.skin) || !data) {
            error = "a worker needs \"Profession\", \"Skin\" and a \"Data\" list";
            return std::nullopt;
        }
        // The order of the entries is their meaning: the first is the place beside the worker, the
        // second the head, the third the hand. How many there are is left to Validate.
        for (const Json& d : *data) {
            ProfessionsLayout::Place place;
            if (!d.is_object() || !LayoutFile::ReadPosition(d, "Position", place.position) ||
                !LayoutFile::ReadInt(d, "RotationZ", place.rotationZ)) {
                error = "a worker's \"Data\" entry needs \"Position\" and \"RotationZ\"";
                return std::nullopt;
            }
            worker.data.push_back(place);
        }
        l.Workers.push_back(std::move(worker));
    }
    const auto things = root.find("ItemsTemplates");
    if (things == root.end() || !things->is_array()) {
        error = "\"ItemsTemplates\" is missing or not a list";
        return std::nullopt;
    }
    // The is_object test comes first in the condition so that the field readers are only given
    // objects.
    for (const Json& t : *things) {
        ProfessionsLayout::ThingTemplate thing;
        if (!t.is_object() || !LayoutFile::ReadText(t, "sprite", thing.sprite) ||
            !LayoutFile::ReadInt(t, "Profession", thing.profession) || !LayoutFile::ReadInt(t, "Type", thing.type) ||
            !LayoutFile::ReadInt(t, "TargetDepth", thing.targetDepth)) {
            error = "a thing needs \"sprite\", \"Profession\", \"Type\" and \"TargetDepth\"";
            return std::nullopt;
        }
        l.Things.push_back(std::move(thing));
    }
    // Validate answers with an empty string when the layout fits, so error is either cleared here
    // or carries the reason out.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

} // namespace

// Returns the first broken rule it meets. The page and its templates index and cast these numbers
// without testing them again, so the counts and ranges have to be settled here.
std::string ProfessionsLayout::Validate() const {
    if (StartWorkersPositions.size() != static_cast<std::size_t>(WorkersCount))
        return "\"StartWorkersPositions\" holds " + std::to_string(StartWorkersPositions.size()) +
               " positions, not 4";
    if (Workers.size() != static_cast<std::size_t>(WorkersCount))
        return "\"WorkersTemplates\" holds " + std::to_string(Workers.size()) + " workers, not 4";
    // insert reports false for a trade already seen. Four workers with different trades in 0..3
    // means each trade has exactly one worker, so every thing has someone to go to.
    std::set<int> trades;
    for (const WorkerTemplate& w : Workers) {
        if (w.profession < 0 || w.profession >= ProfessionsCount || !trades.insert(w.profession).second)
            return "a worker has a trade outside 0..3 or one already used";
        // A thing's type, 0..2, is an index into this list, so exactly three entries are required.
        if (w.data.size() != static_cast<std::size_t>(PlaceTypesCount))
            return "the worker of trade " + std::to_string(w.profession) + " has " +
                   std::to_string(w.data.size()) + " \"Data\" entries, not 3";
    }
    if (Things.empty()) return "\"ItemsTemplates\" is empty";
    // More places than things would leave some empty from the start, so twelve things allow 1 to
    // 12 places. The test for an empty Things list comes first, which keeps the range in this
    // message sensible.
    if (StartItemsPositions.empty() || StartItemsPositions.size() > Things.size())
        return "\"StartItemsPositions\" holds " + std::to_string(StartItemsPositions.size()) +
               " positions, not 1 to " + std::to_string(Things.size());
    std::set<std::string> sprites;
    for (const ThingTemplate& t : Things) {
        if (t.profession < 0 || t.profession >= ProfessionsCount)
            return "thing \"" + t.sprite + "\" has a trade outside 0..3";
        if (t.type < 0 || t.type >= PlaceTypesCount)
            return "thing \"" + t.sprite + "\" has a type outside 0..2";
        if (t.targetDepth < 0) return "thing \"" + t.sprite + "\" has a negative \"TargetDepth\"";
        if (!sprites.insert(t.sprite).second) return "thing \"" + t.sprite + "\" is listed twice";
    }
    // A thing waiting within a worker's reach would be placed when merely lifted and let go.
    for (const Vector2& start : StartItemsPositions)
        for (const Vector2& w : StartWorkersPositions)
            if (w.x - Worker::Reach < start.x && start.x < w.x + Worker::Reach && w.y - Worker::Reach < start.y &&
                start.y < w.y + Worker::Reach)
                return "a start position lies within a worker's reach";
    return {};
}

ProfessionsLayout ProfessionsLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    return LayoutFile::Parse<ProfessionsLayout>(text, fileName, Page, log, Read, &ProfessionsLayout::BuiltIn);
}

ProfessionsLayout ProfessionsLayout::Load(const engine::FileSource& files, const std::string& path,
                                          engine::Log& log) {
    // The view passed to Parse points into text, which lives until the end of this statement. When
    // no text could be read, the built-in layout is used.
    if (auto text = LayoutFile::ReadFile(files, path, Page, log)) return Parse(*text, path, log);
    return BuiltIn();
}

} // namespace game::professions
