/*
 * Checks how the wardrobe's layout file is read: the shipped file must load without a log line,
 * and a faulty one must cost exactly one line and give the built-in layout. Each fault is made by
 * editing a parsed copy of the shipped file, so a case differs from sound data in one place only.
 * The edits therefore rely on that file's shape, such as its 20 templates and 8 start positions,
 * and have to follow when it changes.
 */
#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"
#include "game/pages/wardrobe/WardrobeLayout.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using game::WardrobeLayout;
using Json = nlohmann::ordered_json;

// A file that can't be opened gives an empty string here without an error; Json::parse then throws
// on it, so the test still fails.
std::string ShippedText() {
    std::ifstream in(std::string(SORTING_GAME_RESOURCES) + "/" + WardrobeLayout::FileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WardrobeLayout, TheShippedFileAndTheBuiltInLayoutAreSound) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const WardrobeLayout l = WardrobeLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + WardrobeLayout::FileName, log);
    // The streamed message is evaluated only when the check fails, that is, when a first line
    // exists.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(l.WardrobeItemsPositions.size(), 4u);
    EXPECT_EQ(l.Items.size(), 20u);
    EXPECT_EQ(WardrobeLayout::BuiltIn().Validate(), "") << "the fallback must itself be sound";
}

TEST(WardrobeLayout, ABadFileGetsOneLineNamingTheFaultAndTheBuiltInLayout) {
    struct Case {
        const char* fault;
        std::function<void(Json&)> spoil;
    };
    // Each fault is a fragment to be found in the logged line, not the whole line. The counts
    // follow from the edit: a ninth start position added to eight gives "holds 9 positions".
    const Case cases[] = {
        {"\"WardrobeItemsPositions\" holds 3 positions, not 4",
         [](Json& j) { j["WardrobeItemsPositions"].erase(3); }},
        {"\"StartItemsPositions\" holds 9 positions, not 1 to 8",
         [](Json& j) { j["StartItemsPositions"].push_back({840, -600}); }},
        {"\"StartItemsPositions\" holds an entry that is not [x, y]",
         [](Json& j) { j["StartItemsPositions"][0] = "x"; }},
        {"\"ShoesPositions\" is missing or not a list of three spot lists",
         [](Json& j) { j["ShoesPositions"].erase(2); }},
        {"\"JacketsPositions\" entry 2 needs \"Positions\"",
         [](Json& j) { j["JacketsPositions"][1] = Json::array(); }},
        // Entry 3 of the caps keeps the marker's spot and only three free ones.
        {"\"CapsPositions\" entry 3 has 3 free spots, not at least 4",
         [](Json& j) { j["CapsPositions"][2]["Positions"].erase(4); }},
        {"\"ShortsPositions\" entry 1 lists a spot twice",
         [](Json& j) {
             // A reference is needed for the edit to reach the document. Overwriting a spot keeps
             // the number of spots unchanged, so only the duplicate is at fault.
             auto& p = j["ShortsPositions"][0]["Positions"];
             p[2] = p[1];
         }},
        {"a start position lies within the reach of a cap spot",
         [](Json& j) { j["StartItemsPositions"][0] = {300, 420}; }},
        {"there are fewer than 5 shoes templates",
         [](Json& j) { j["ItemsTemplates"].erase(19); }},
        {"has an ItemName outside 0..3", [](Json& j) { j["ItemsTemplates"][0]["ItemName"] = 4; }},
        {"a clothing template needs \"sprite\" and \"ItemName\"",
         [](Json& j) { j["ItemsTemplates"][0].erase("sprite"); }},
        {"the top level is not an object", [](Json& j) { j = Json::array(); }},
    };
    const Json shipped = Json::parse(ShippedText());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh copy for each case keeps the faults from adding up; a second fault could be
        // reported in place of the expected one.
        Json spoilt = shipped;
        c.spoil(spoilt);
        engine::Log log;
        log.SetEcho(false);
        const WardrobeLayout l =
            WardrobeLayout::Parse(spoilt.dump(), "Layouts/wardrobe.json", log);
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].message;
        EXPECT_NE(line.find(c.fault), std::string::npos) << line;
        EXPECT_NE(line.find("wardrobe.json"), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // Guards against a half-read layout: in the case with a ninth start position, the nine
        // entries from the file would differ from the built-in list.
        EXPECT_EQ(l.StartItemsPositions, WardrobeLayout::BuiltIn().StartItemsPositions);
    }
    engine::Log log;
    log.SetEcho(false);
    // The text breaks off inside a list, so it fails while being parsed, before there is any
    // layout to validate.
    WardrobeLayout::Parse("{\"WardrobeItemsPositions\": [", "Layouts/wardrobe.json", log);
    ASSERT_EQ(log.Lines().size(), 1u) << "text that is not JSON";
    EXPECT_NE(log.Lines()[0].message.find("wardrobe.json"), std::string::npos);
}

} // namespace
