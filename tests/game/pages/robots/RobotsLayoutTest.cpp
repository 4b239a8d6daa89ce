/*
 * Checks how the robots layout is read from JSON: the shipped file must load silently and pass
 * validation, and a broken text must yield the built-in layout with a single log line. The broken
 * texts are mostly made by parsing the shipped file, changing one thing and writing it out again,
 * so each case carries one fault in otherwise good data.
 */
#include "game/pages/robots/RobotsLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::RobotsLayout;

namespace {

// Gives an empty string when the file can't be read. Parsing that throws, so the fault cases then
// fail while their table is being built.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + RobotsLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(RobotsLayout, TheShippedFileIsReadWithoutComplaintAndFitsTheGame) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const RobotsLayout layout = RobotsLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + RobotsLayout::FileName, log);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list of lines.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(layout.Validate(), "");
    // Twelve parts are one of each of four types for each of the three robots.
    EXPECT_EQ(layout.Parts.size(), 12u);
    EXPECT_EQ(layout.Robots.size(), 3u);
    EXPECT_EQ(RobotsLayout::BuiltIn().Validate(), "") << "the fallback fits the game too";
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(RobotsLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // The file is parsed anew on each call, so an edit never carries over into the next case. The
    // edit must take the JSON by reference to have an effect.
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
    // The edits go by position in the shipped file: giving the second part robot number 1 repeats
    // a part only while another part of its type already belongs to robot 1. Reordering the file
    // may turn a case into a different fault.
    const Case cases[] = {
        {"not JSON", "{\"Robots\": [", "line"},
        {"two robots", edited([](auto& j) { j["Robots"].erase(j["Robots"].begin()); }), "Robots"},
        {"a robot number used twice", edited([](auto& j) { j["Robots"][2]["RobotNumber"] = 1; }),
         "robot number"},
        {"three places on a robot's bones",
         edited([](auto& j) { j["Robots"][1]["Data"].erase(j["Robots"][1]["Data"].begin()); }), "Data"},
        {"a place without its turn", edited([](auto& j) { j["Robots"][0]["Data"][3].erase("RotationZ"); }),
         "RotationZ"},
        {"hands that are not true or false", edited([](auto& j) { j["Robots"][1]["ItemsInHands"] = 1; }),
         "ItemsInHands"},
        {"two start places", edited([](auto& j) {
             j["StartItemsPositions"].erase(j["StartItemsPositions"].begin());
         }),
         "StartItemsPositions"},
        {"three icons for four waves", edited([](auto& j) {
             j["IconsPositions"].erase(j["IconsPositions"].begin());
         }),
         "IconsPositions"},
        {"a part repeated", edited([](auto& j) { j["Parts"][1]["RobotNumber"] = 1; }), "repeats"},
        {"a part missing", edited([](auto& j) { j["Parts"].erase(j["Parts"].begin()); }),
         "every robot"},
        {"a part of no type", edited([](auto& j) { j["Parts"][0]["Type"] = 5; }), "type"},
    };
    const RobotsLayout builtIn = RobotsLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const RobotsLayout layout = RobotsLayout::Parse(c.text, "Layouts/robots.json", log);
        // This must be an ASSERT, as the next line reads the first log entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/robots.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // Comparing with the built-in values shows a real fallback: a layout half taken from the
        // text with two start places would differ here.
        EXPECT_EQ(layout.StartItemsPositions, builtIn.StartItemsPositions);
        EXPECT_EQ(layout.Parts.size(), builtIn.Parts.size());
    }
}

} // namespace
