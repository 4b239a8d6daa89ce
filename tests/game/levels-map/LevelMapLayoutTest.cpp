/*
 * Checks what the layout parser makes of two JSON texts, one for the level table and one for the
 * map. The fixture parses the shipped texts before each of its tests, which then compare the
 * parsed rows with each other and with the art files on disk. Levels and icons are matched by
 * index, so the order of the rows matters as much as their content. The last test feeds in broken
 * text instead, and checks the fallback levels and the log counts.
 */
#include "engine/core/Log.h"
#include "game/levels-map/LevelMapLayout.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that can't be opened gives an empty string here, not a failure, so a wrong path shows up
// only in what the tests then find in the log and the layout.
std::string Read(const std::string& relative) {
    std::ifstream in(std::string(SORTING_GAME_RESOURCES) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Shipped : testing::Test {
    engine::Log log;
    game::LevelMapLayout layout;
    Shipped() {
        log.SetEcho(false);
        layout = game::LevelMapLayout::Parse(Read("Layouts/levels.json"), Read("Layouts/level_map.json"), log);
    }
};

TEST_F(Shipped, TheLevelTablePlaysEachVaryingGameAtEveryDifficultyAndEachFixedGameOnce) {
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(layout.levels.size(), 35u);
    EXPECT_EQ(layout.levels[0].game, "toys") << "the first playable game comes first";
    // A multiset keeps repeats: a game listed twice at difficulty 1 gives {1, 1} and fails the
    // comparison, where a set would hide it.
    std::map<std::string, std::multiset<int>> byGame;
    for (const auto& level : layout.levels)
        byGame[level.game].insert(level.difficulty);
    for (const char* game : {"toys", "ufo", "tower", "submarine", "wardrobe", "angles", "boats",
                             "circus", "fiord", "sandpit"})
        EXPECT_EQ(byGame[game], (std::multiset<int>{1, 2, 3})) << game;
    for (const char* game : {"animals", "monkey", "professions", "robots", "shop"})
        EXPECT_EQ(byGame[game], (std::multiset<int>{1})) << game;
    // Ten games with three rows and five with one fill the 35 rows.
    EXPECT_EQ(byGame.size(), 15u);
    // The fixed games are spread among the others, not bunched at the end.
    int firstFixed = -1, lastFixed = -1;
    for (int i = 0; i < 35; ++i)
        if (byGame[layout.levels[static_cast<std::size_t>(i)].game].size() == 1) {
            if (firstFixed < 0) firstFixed = i;
            lastFixed = i;
        }
    // The indices start at 0, so a fixed game must be among the first twelve rows and another at
    // index 21 or later.
    EXPECT_LT(firstFixed, 12);
    EXPECT_GT(lastFixed, 20);
}

TEST_F(Shipped, TheMapHasAnIconAStandAndAnAnchorPerLevelAndTilesNoTextureLimitCanRefuse) {
    ASSERT_EQ(layout.icons.size(), 35u);
    ASSERT_EQ(layout.anchors.size(), 36u) << "anchor 0 before the first icon, then one per icon";
    EXPECT_LT(layout.anchors[0].position.x, layout.icons[0].position.x);
    for (std::size_t i = 0; i < layout.icons.size(); ++i) {
        const auto& icon = layout.icons[i];
        // Icon i pairs with anchor i + 1, so icon 34 uses anchor 35, the last of the 36.
        EXPECT_EQ(layout.anchors[i + 1].position.x, icon.stand.x) << "the path lands on the stand";
        EXPECT_EQ(layout.anchors[i + 1].position.y, icon.stand.y);
        EXPECT_GT(icon.position.x, 0.0f);
        EXPECT_LT(icon.position.x, layout.mapWidth);
        // On screen at every aspect: the design canvas's always-visible height is 1152.
        EXPECT_LT(std::abs(icon.position.y), 576.0f - 100);
        const std::string sprite = std::string(SORTING_GAME_RESOURCES) + "/Art/LevelMap/Atlas/map_icon_" +
                                   layout.levels[i].game + "_" + std::to_string(layout.levels[i].difficulty) + ".svg";
        EXPECT_TRUE(std::filesystem::exists(sprite)) << sprite;
    }
    EXPECT_GE(layout.mapWidth, 9000.0f);
    EXPECT_LE(layout.mapWidth, 11000.0f);
    float covered = 0;
    for (const auto& tile : layout.tiles) {
        // The comparison is exact, so a gap or an overlap of any size fails: after a first tile
        // 2000 wide, the second must stand at x 2000.
        EXPECT_EQ(tile.position.x, covered) << "tiles follow each other";
        // Rasterised at up to twice the design scale, a tile stays within 4096 pixels.
        EXPECT_LE(tile.width * 2, 4096.0f) << tile.file;
        EXPECT_TRUE(std::filesystem::exists(std::string(SORTING_GAME_RESOURCES) + "/" + tile.file)) << tile.file;
        covered += tile.width;
    }
    EXPECT_EQ(covered, layout.mapWidth);
    EXPECT_FALSE(layout.front.empty());
    EXPECT_GE(layout.clouds.size(), 3u);
    EXPECT_LE(layout.clouds.size(), 6u);
}

TEST(LevelMapLayout, BadRowsOpenTheToysAndBadTextIsOneLogLine) {
    engine::Log log;
    log.SetEcho(false);
    const auto layout = game::LevelMapLayout::Parse(
        R"({"levels": [{"game": "ufo", "difficulty": 2}, {"game": "ufo", "difficulty": 7}, 5, {"difficulty": 1}]})",
        "{ not json", log);
    ASSERT_EQ(layout.levels.size(), 4u);
    EXPECT_EQ(layout.levels[0].game, "ufo");
    EXPECT_EQ(layout.levels[0].difficulty, 2);
    // Difficulty 7, the bare number and the row without a game are each replaced, not dropped, so
    // later levels keep their indices. Each replacement costs one warning.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(layout.levels[i].game, "toys") << i;
        EXPECT_EQ(layout.levels[i].difficulty, 1) << i;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u) << "the map text is not JSON";
    EXPECT_TRUE(layout.icons.empty());
    EXPECT_EQ(layout.LevelAt(99).game, "toys");
}

} // namespace
