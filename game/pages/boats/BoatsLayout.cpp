/*
 * Supplies the boats page with its positions, from a JSON file or, if that fails, from numbers
 * built in here. Load reads the bytes and passes them to Parse, which has Read fill a layout and
 * Validate judge it. The first fault found ends the reading and travels back as text in error;
 * Parse logs it and returns BuiltIn, so callers receive a whole layout either way and a faulty
 * file is never used in part.
 */
#include "game/pages/boats/BoatsLayout.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/render/FileSource.h"
#include "game/pages/boats/Pier.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

using engine::Vector2;
using Json = nlohmann::ordered_json;

// The fallback is returned without a call to Validate, so whoever changes these numbers has to
// keep its rules by hand: the counts, distinct berths, and start positions out of the piers'
// reach.
BoatsLayout BoatsLayout::BuiltIn() {
    BoatsLayout l;
    l.Piers = {{-560, 250}, {-560, -110}, {-560, -470}};
    l.DefaultBoatPosition = {-250, 150};
    l.StartBoatsPositions = {{470, 400}, {790, 400}, {470, 40}, {790, 40}, {470, -320}, {790, -320}};
    l.EasyPositions = {{20, 150}, {290, 150}};
    l.HardTargetPierPositions = {{20, 150}, {290, 150}, {560, 150}};
    return l;
}

namespace {

// Accepts exactly two numbers, whole or fractional, and leaves out untouched otherwise.
bool ReadPoint(const Json& p, Vector2& out) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out = {p[0].get<float>(), p[1].get<float>()};
    return true;
}

// Replaces out with the list under key. An empty list passes here, as Validate judges the counts.
// On failure out may hold the entries read so far, and Read then drops the whole layout.
bool ReadPositions(const Json& root, const char* key, std::vector<Vector2>& out,
                   std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        error = std::string("\"") + key + "\" is missing or not a list";
        return false;
    }
    out.clear();
    for (const Json& p : *it) {
        Vector2 v;
        if (!ReadPoint(p, v)) {
            error = std::string("\"") + key + "\" holds an entry that is not [x, y]";
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Gives either a layout that has passed every check or nothing, with the reason in error.
std::optional<BoatsLayout> Read(const Json& root, std::string& error) {
    if (!root.is_object()) {
        error = "the top level is not an object";
        return std::nullopt;
    }
    BoatsLayout l;
    // Pairs each JSON key with the member it fills, so a new list needs one more line here and its
    // count in Validate.
    const std::pair<const char*, std::vector<Vector2>*> lists[] = {
        {"Piers", &l.Piers},
        {"StartBoatsPositions", &l.StartBoatsPositions},
        {"EasyPositions", &l.EasyPositions},
        {"HardTargetPierPositions", &l.HardTargetPierPositions},
    };
    for (const auto& [key, list] : lists)
        if (!ReadPositions(root, key, *list, error)) return std::nullopt;
    const auto marker = root.find("DefaultBoatPosition");
    if (marker == root.end() || !ReadPoint(*marker, l.DefaultBoatPosition)) {
        error = "\"DefaultBoatPosition\" is missing or not [x, y]";
        return std::nullopt;
    }
    // Checked last, when all lists are filled, because it compares the starts with the piers.
    error = l.Validate();
    if (!error.empty()) return std::nullopt;
    return l;
}

// Compares each pair once, so three berths take three comparisons. A list of one point or none
// passes.
bool Distinct(const std::vector<Vector2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (points[i] == points[j]) return false;
    return true;
}

} // namespace

std::string BoatsLayout::Validate() const {
    // Gives an empty string for a fitting count, else the message. If low and high were both 3,
    // two piers would give: "Piers" holds 2 positions, not 3.
    auto count = [](const char* key, std::size_t have, std::size_t low, std::size_t high) {
        if (have >= low && have <= high) return std::string();
        std::string need = low == high ? std::to_string(low)
                           : high == static_cast<std::size_t>(-1)
                               ? "at least " + std::to_string(low)
                               : std::to_string(low) + " to " + std::to_string(high);
        return std::string("\"") + key + "\" holds " + std::to_string(have) + " positions, not " +
               need;
    };
    // The largest size_t, which no list exceeds, serves as no upper limit. The lambda tests for
    // the same value to word the message as "at least", so the two must agree.
    constexpr std::size_t any = static_cast<std::size_t>(-1);
    // All four counts are worked out first; the first that fails, in this order, is the one
    // reported.
    for (const std::string& e :
         {count("Piers", Piers.size(), PiersCount, PiersCount),
          count("StartBoatsPositions", StartBoatsPositions.size(), 1, MaxStartPositions),
          count("EasyPositions", EasyPositions.size(), EasyBerths, any),
          count("HardTargetPierPositions", HardTargetPierPositions.size(), HardBerths, any)})
        if (!e.empty()) return e;
    // A berth listed twice would leave a boat without a place of its own.
    if (!Distinct(EasyPositions)) return "\"EasyPositions\" lists a berth twice";
    if (!Distinct(HardTargetPierPositions)) return "\"HardTargetPierPositions\" lists a berth twice";
    // A boat waiting inside a pier's reach would moor when merely lifted and let go.
    for (const Vector2& start : StartBoatsPositions)
        for (const Vector2& pier : Piers)
            if (Pier::InZone(pier, start))
                return "a start position lies within the reach of the pier at (" +
                       std::to_string(static_cast<int>(pier.x)) + ", " +
                       std::to_string(static_cast<int>(pier.y)) + ")";
    return {};
}

BoatsLayout BoatsLayout::Parse(std::string_view text, std::string_view fileName, engine::Log& log) {
    // The reader's own message is folded into this page's single line.
    engine::Log reader;
    // Without echo the message is only collected, to be picked up from Lines below.
    reader.SetEcho(false);
    std::string error;
    if (const auto json = engine::JsonReader::Parse(text, fileName, reader)) {
        if (auto layout = Read(*json, error)) return std::move(*layout);
        // Read names only the key at fault, so the file is added here; the reader's message below
        // is used as it stands.
        error = std::string(fileName) + ": " + error;
    } else {
        error = reader.Lines().empty() ? std::string(fileName) + " is not JSON"
                                       : reader.Lines().back().message;
    }
    log.Error(error + "; the boats page uses its built-in layout");
    return BuiltIn();
}

BoatsLayout BoatsLayout::Load(const engine::FileSource& files, const std::string& path,
                              engine::Log& log) {
    const auto bytes = files.Read(path);
    if (!bytes) {
        log.Error(path + " cannot be read; the boats page uses its built-in layout");
        return BuiltIn();
    }
    // The view points into bytes, which lives until Parse has returned.
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 path, log);
}

} // namespace game
