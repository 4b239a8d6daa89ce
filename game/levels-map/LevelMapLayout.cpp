/*
 * Turns the level table and the map description from JSON text into one layout, carrying on past
 * bad entries. Parse reads the levels first and then the map, through small helpers that treat a
 * value of the wrong type like a missing one. A bad level or icon keeps its place in the list with
 * default values, so those after it keep their index; bad anchors, pictures and clouds are
 * dropped.
 */
#include "game/levels-map/LevelMapLayout.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace game {

namespace {
using Json = nlohmann::ordered_json;
constexpr const char* LevelsFile = "Layouts/levels.json";
constexpr const char* MapFile = "Layouts/level_map.json";

// Writes to out only once both numbers have passed, so on failure the caller's default stays. The
// size is checked before the elements are read.
bool ReadVector(const Json& value, engine::Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

float Number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// An empty result stands for a missing key, a wrong type or an empty string alike; callers test
// for it with empty().
std::string Text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// The pointer leads into the document, so it is valid only as long as the document lives. Null
// tells the caller to skip the list.
const Json* List(const Json& document, const char* key, engine::Log& log, const char* file) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array()) {
        log.Warning(std::string(file) + ": \"" + key + "\" is not a list; left empty");
        return nullptr;
    }
    return &*it;
}

void ReadPictures(const Json& document, const char* key, std::vector<LevelMapLayout::Picture>& out,
                  engine::Log& log) {
    const Json* list = List(document, key, log, MapFile);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        LevelMapLayout::Picture picture;
        // The order matters: value() throws on anything but an object, so the type is tested
        // first. A missing position yields a null value, which ReadVector rejects.
        if (!entry.is_object() || (picture.file = Text(entry, "file")).empty() ||
            !ReadVector(entry.value("position", Json()), picture.position)) {
            log.Warning(std::string(MapFile) + ": " + key + " " + std::to_string(i) +
                        " needs a file and a position; left out");
            continue;
        }
        // A missing size is kept as 0 and does not drop the picture.
        picture.width = Number(entry, "width", 0);
        picture.height = Number(entry, "height", 0);
        out.push_back(picture);
    }
}
} // namespace

LevelMapLayout LevelMapLayout::Parse(std::string_view levelsText, std::string_view mapText,
                                     engine::Log& log) {
    LevelMapLayout layout;
    const auto parse = [&log](std::string_view text, const char* file) {
        // An empty text gives no document and adds no log line of its own.
        return text.empty() ? std::nullopt : engine::JsonReader::Parse(text, file, log);
    };
    if (const auto levels = parse(levelsText, LevelsFile); levels && levels->is_object()) {
        if (const Json* list = List(*levels, "levels", log, LevelsFile))
            for (std::size_t i = 0; i < list->size(); ++i) {
                const Json& row = (*list)[i];
                Level level;
                level.game = row.is_object() ? Text(row, "game") : std::string{};
                // The fallback 0 lies outside 1 to 3, so a missing difficulty fails the check
                // below. Fractions are cut off: 2.7 counts as 2.
                level.difficulty = row.is_object() ? static_cast<int>(Number(row, "difficulty", 0)) : 0;
                if (level.game.empty() || level.difficulty < 1 || level.difficulty > 3) {
                    log.Warning(std::string(LevelsFile) + ": level " + std::to_string(i) +
                                " needs a game and a difficulty from 1 to 3; it opens the toys at 1");
                    // Replaced and not skipped, so that row i stays level i for LevelAt.
                    level = Level{"toys", 1};
                }
                layout.levels.push_back(level);
            }
    }
    const auto map = parse(mapText, MapFile);
    // The levels read so far are still returned, with the map's size and lists at their defaults.
    if (!map || !map->is_object()) return layout;
    layout.mapWidth = Number(*map, "mapWidth", 0);
    layout.mapHeight = Number(*map, "mapHeight", 1536);
    if (const Json* list = List(*map, "icons", log, MapFile))
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            Icon icon;
            if (!entry.is_object() || !ReadVector(entry.value("position", Json()), icon.position)) {
                log.Warning(std::string(MapFile) + ": icon " + std::to_string(i) +
                            " has no position; it stands at the map's start");
            }
            // Without a stand of its own, the icon's position is used; with neither, both are (0,
            // 0).
            if (!entry.is_object() || !ReadVector(entry.value("stand", Json()), icon.stand))
                icon.stand = icon.position;
            if (entry.is_object()) {
                icon.depth = static_cast<int>(Number(entry, "depth", 0));
                // Only the sign counts: -0.5 becomes -1, while 0, 3 or a missing value becomes 1.
                icon.rotationX = Number(entry, "rotationX", 1) < 0 ? -1.0f : 1.0f;
            }
            layout.icons.push_back(icon);
        }
    if (const Json* list = List(*map, "anchors", log, MapFile))
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            Anchor anchor;
            if (!entry.is_object() || !ReadVector(entry.value("position", Json()), anchor.position)) {
                log.Warning(std::string(MapFile) + ": anchor " + std::to_string(i) +
                            " has no position; left out");
                continue;
            }
            // The results are ignored on purpose: a missing handle stays at (0, 0) and the anchor
            // is kept.
            ReadVector(entry.value("handleIn", Json()), anchor.handleIn);
            ReadVector(entry.value("handleOut", Json()), anchor.handleOut);
            layout.anchors.push_back(anchor);
        }
    ReadPictures(*map, "tiles", layout.tiles, log);
    ReadPictures(*map, "front", layout.front, log);
    if (const Json* list = List(*map, "clouds", log, MapFile))
        for (const Json& entry : *list) {
            Cloud cloud;
            // A cloud without a sprite or position is dropped without a log line, unlike the other
            // lists.
            if (!entry.is_object() || (cloud.sprite = Text(entry, "sprite")).empty() ||
                !ReadVector(entry.value("position", Json()), cloud.position))
                continue;
            layout.clouds.push_back(cloud);
        }
    return layout;
}

LevelMapLayout::Level LevelMapLayout::LevelAt(int index) const {
    // With 20 rows, -1 and 20 both give the toys at 1. The size is cast to int so that the
    // comparison stays signed.
    if (index < 0 || index >= static_cast<int>(levels.size())) return Level{"toys", 1};
    return levels[static_cast<std::size_t>(index)];
}

} // namespace game
