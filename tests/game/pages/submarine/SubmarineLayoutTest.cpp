/*
 * Checks the submarine layout that is read from JSON, with its hole sets, dealt kinds and starting
 * places, against the one built into the game. The resource file must load silently and equal the
 * built-in layout. A damaged text or an absent file must give one log line and the built-in
 * layout, so the page has something playable in either case. The damaged texts are mostly the real
 * file with one entry changed.
 */
#include "game/pages/submarine/SubmarineLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::submarine::SubmarineLayout;

namespace {

std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + SubmarineLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(SubmarineLayout, TheShippedFileIsReadWithoutComplaintAndMatchesTheBuiltInOne) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const SubmarineLayout layout =
        SubmarineLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + SubmarineLayout::FileName, log);
    // Any line in the log counts as a complaint. The message is read on failure alone, when there
    // is a first line to read.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    const SubmarineLayout builtIn = SubmarineLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "") << "the fallback fits the game too";
    // The hull picture is drawn around these holes; the fallback must put them in the same places.
    for (std::size_t i = 0; i < 3; ++i) {
        // Index i is the difficulty less one: 0 for easy, 1 for medium, 2 for hard. The holes and
        // the dealt kinds are compared together because a kind dealt without its hole could not be
        // placed.
        EXPECT_EQ(layout.Holes[i], builtIn.Holes[i]) << "set " << i;
        EXPECT_EQ(layout.LevelShapes[i], builtIn.LevelShapes[i]) << "set " << i;
    }
    EXPECT_EQ(layout.HullCenter, builtIn.HullCenter);
    EXPECT_EQ(layout.ScrewPosition, builtIn.ScrewPosition);
    EXPECT_EQ(layout.EasyShapesPositions, builtIn.EasyShapesPositions);
    EXPECT_EQ(layout.HardShapesPositions, builtIn.HardShapesPositions);
    EXPECT_EQ(layout.GroundY, builtIn.GroundY);
    EXPECT_EQ(layout.LevelShapes[0].size(), 6u) << "the easy level deals the six big kinds";
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(SubmarineLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Works on a fresh copy of the real file each time, so each case carries its own fault and no
    // other.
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
    // The edits sit just beyond a rule. The easy list has six places and gets a seventh; kinds run
    // from 0 to 11, so 12 and -1 are the nearest unknown ones. The first medium hole is that of
    // kind 0, which is still dealt after the hole is erased, hence the mention of shape 0.
    const Case cases[] = {
        {"not JSON", "{\"EasyShapesPositions\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"a list missing", edited([](auto& j) { j.erase("HardShapesPositions"); }), "HardShapesPositions"},
        {"seven easy places", edited([](auto& j) { j["EasyShapesPositions"].push_back({600, 0}); }),
         "EasyShapesPositions"},
        {"no hard places", edited([](auto& j) { j["HardShapesPositions"] = nlohmann::ordered_json::array(); }),
         "HardShapesPositions"},
        {"a shape partly off screen", edited([](auto& j) { j["HardShapesPositions"][0] = {960, 0}; }), "off"},
        // A dealt shape with no hole of its kind could never go in: the level would never end.
        {"a medium shape without its hole",
         edited([](auto& j) { j["MediumShapes"].erase(j["MediumShapes"].begin()); }), "no hole for shape 0"},
        {"a hole of an unknown kind", edited([](auto& j) { j["HardShapes"][3]["shape"] = 12; }), "HardShapes"},
        {"an unknown dealt kind", edited([](auto& j) { j["EasyLevelShapes"].push_back(-1); }), "EasyLevelShapes"},
        {"nothing dealt", edited([](auto& j) { j["HardLevelShapes"] = nlohmann::ordered_json::array(); }),
         "HardLevelShapes"},
        {"a hole without a place", edited([](auto& j) { j["EasyShapes"][0].erase("at"); }), "EasyShapes"},
        {"a hull without a place", edited([](auto& j) { j.erase("HullCenter"); }), "HullCenter"},
        {"a floor that is not a number", edited([](auto& j) { j["GroundY"] = "deep"; }), "GroundY"},
    };
    const SubmarineLayout builtIn = SubmarineLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const SubmarineLayout layout = SubmarineLayout::Parse(c.text, "Layouts/submarine.json", log);
        // The lines below read the first entry, so the test must stop here if the log is empty.
        // More than one line is a failure too: a single fault should not set off a chain of
        // messages.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/submarine.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // Several cases damage this very list, by removing it, emptying it or moving its first
        // place, so a layout patched together from the good parts would show up here.
        EXPECT_EQ(layout.HardShapesPositions, builtIn.HardShapesPositions);
        // Set 1 is the medium one, which loses a hole in one of the cases above; the built-in set
        // must be back in full.
        EXPECT_EQ(layout.Holes[1], builtIn.Holes[1]);
    }
}

TEST(SubmarineLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    // Takes the path through Load, where the fault is met before there is any text to parse. The
    // result must be the same as for a bad text: one line with the path, and a usable layout.
    const SubmarineLayout layout = SubmarineLayout::Load(files, "/nonexistent/Layouts/submarine.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/submarine.json"), std::string::npos);
    EXPECT_EQ(layout.EasyShapesPositions, SubmarineLayout::BuiltIn().EasyShapesPositions);
}

} // namespace
