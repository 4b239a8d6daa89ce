/*
 * Checks how the tower page's layout is read. The shipped file has to load without a log line and
 * agree with the layout built into the code, while a damaged or absent file costs one log line and
 * yields the built-in layout. Most of the damaged inputs are made by parsing the shipped text,
 * changing one thing and writing it out again, so that a case fails for its own fault and not for
 * another. The tests read the log through its collected lines, with echo switched off.
 */
#include "game/pages/tower/TowerLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::tower::TowerLayout;

namespace {

// An unreadable file gives an empty string, which the JSON parser rejects with an exception, so
// the fault cases below stop with a failure instead of passing on no data.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + TowerLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(TowerLayout, TheShippedFileIsReadWithoutComplaintAndMatchesTheBuiltInOne) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const TowerLayout layout =
        TowerLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + TowerLayout::FileName, log);
    // The message is streamed only when the expectation fails, which means there is a line;
    // front() is not reached on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(layout.Validate(), "");
    const TowerLayout builtIn = TowerLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "") << "the fallback fits the game too";
    // The tower pictures paint their plates at the file's holes; the fallback must agree.
    EXPECT_EQ(layout.Tower1Shapes, builtIn.Tower1Shapes);
    EXPECT_EQ(layout.Tower2Shapes, builtIn.Tower2Shapes);
    EXPECT_EQ(layout.Tower3Shapes, builtIn.Tower3Shapes);
    EXPECT_EQ(layout.TowerBaseY, builtIn.TowerBaseY);
    EXPECT_EQ(layout.GroundY, builtIn.GroundY);
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(TowerLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses the shipped text afresh on each call, so the changes of one case do not pile up in
    // the next.
    auto edited = [](auto change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
        change(json);
        return json.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    const Case cases[] = {
        {"not JSON", "{\"EasyShapesPositions\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"a list missing", edited([](auto& j) { j.erase("HardShapesPositions"); }), "HardShapesPositions"},
        {"four holes on the first tower", edited([](auto& j) { j["Tower1Shapes"].push_back({0, 400}); }),
         "Tower1Shapes"},
        {"four holes on the last tower", edited([](auto& j) { j["Tower3Shapes"].erase(j["Tower3Shapes"].begin()); }),
         "Tower3Shapes"},
        {"more easy places than easy figures", edited([](auto& j) {
             // Fills the list up to 13 however many places the file has, one more than the twelve
             // figures of the easy tower.
             auto& list = j["EasyShapesPositions"];
             while (list.size() < 13) list.push_back({0, 0});
         }),
         "EasyShapesPositions"},
        {"no hard places", edited([](auto& j) { j["HardShapesPositions"] = nlohmann::ordered_json::array(); }),
         "HardShapesPositions"},
        {"a figure partly off screen", edited([](auto& j) { j["HardShapesPositions"][0] = {950, 0}; }), "off"},
        {"a position that is not a pair", edited([](auto& j) { j["Tower2Shapes"][0] = {1, 2, 3}; }), "Tower2Shapes"},
        {"the cat without a place", edited([](auto& j) { j.erase("CatPosition"); }), "CatPosition"},
        {"a base that is not a number", edited([](auto& j) { j["TowerBaseY"] = "low"; }), "TowerBaseY"},
    };
    const TowerLayout builtIn = TowerLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const TowerLayout layout = TowerLayout::Parse(c.text, "Layouts/tower.json", log);
        // This has to be fatal: the next line takes front(), which is undefined on an empty list.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/tower.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // Some of the cases damage these two lists themselves, so equality shows that the damaged
        // values were replaced and not kept in part.
        EXPECT_EQ(layout.HardShapesPositions, builtIn.HardShapesPositions);
        EXPECT_EQ(layout.Tower3Shapes, builtIn.Tower3Shapes);
    }
}

TEST(TowerLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const TowerLayout layout = TowerLayout::Load(files, "/nonexistent/Layouts/tower.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/tower.json"), std::string::npos);
    EXPECT_EQ(layout.EasyShapesPositions, TowerLayout::BuiltIn().EasyShapesPositions);
}

} // namespace
