/*
 * Checks how the UFO layout is read from JSON: the shipped file must load with nothing logged, and
 * damaged or absent input must produce one log line and the built-in layout. Most damaged texts
 * are edited copies of the shipped file, so a change to its keys or to the order of its ships and
 * aliens can affect the cases here.
 */
#include "game/pages/ufo/UfoLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::UfoLayout;

namespace {

// Returns an empty string when the read fails; parsing that throws, so the edited cases cannot
// pass without the shipped file.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + UfoLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(UfoLayout, TheShippedFileIsReadWithoutComplaintAndFitsTheGame) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const UfoLayout layout =
        UfoLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + UfoLayout::FileName, log);
    // front() in the message runs only on failure, when the log has at least one line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(layout.Validate(), "");
    EXPECT_EQ(layout.Aliens.size(), 15u);
    EXPECT_EQ(UfoLayout::BuiltIn().Validate(), "") << "the fallback fits the game too";
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(UfoLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Takes a generic lambda and hands it a newly parsed document by reference, so the edits act
    // on the copy that is dumped.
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
    // Each edit breaks one rule and names the text expected in the log. Setting the third ship's
    // Number to 2, for instance, keeps three ships but makes two of them claim the same eye count,
    // so the message must mention ship 2. push_back({1, 2}) appends a single pair, not two
    // numbers.
    const Case cases[] = {
        {"not JSON", "{\"Ships\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"five first places", edited([](auto& j) { j["FirstAliensPositions"].erase(j["FirstAliensPositions"].begin()); }),
         "FirstAliensPositions"},
        {"ten later places", edited([](auto& j) { j["SecondAliensPositions"].push_back({1, 2}); }),
         "SecondAliensPositions"},
        {"two ships", edited([](auto& j) { j["Ships"].erase(j["Ships"].begin()); }), "one ship for each"},
        {"two ships for two eyes", edited([](auto& j) { j["Ships"][2]["Number"] = 2; }), "ship 2"},
        {"a ship with two seats", edited([](auto& j) { j["Ships"][0]["TargetPositions"].erase(0); }), "seats"},
        {"a seat that is not a pair", edited([](auto& j) { j["Ships"][1]["TargetPositions"][0] = {1, 2, 3}; }),
         "TargetPositions"},
        {"a ship without its place", edited([](auto& j) { j["Ships"][0].erase("Position"); }), "Position"},
        {"a repeated alien", edited([](auto& j) { j["Aliens"][1]["EyesCount"] = 1; }), "repeats"},
        {"an alien with four eyes", edited([](auto& j) { j["Aliens"][2]["EyesCount"] = 4; }), "eye count"},
        {"an alien without a skin", edited([](auto& j) { j["Aliens"][0].erase("skin"); }), "skin"},
        {"no size", edited([](auto& j) { j.erase("AlienSize"); }), "AlienSize"},
    };
    const UfoLayout builtIn = UfoLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const UfoLayout layout = UfoLayout::Parse(c.text, "Layouts/ufo.json", log);
        // An assertion, because the next line takes the first entry and would be undefined on an
        // empty log.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/ufo.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        EXPECT_EQ(layout.FirstAliensPositions, builtIn.FirstAliensPositions);
        // In the case with a ship erased the text holds just two, so a count of three shows that
        // the parsed data was dropped for the built-in layout.
        EXPECT_EQ(layout.Ships.size(), 3u);
    }
}

TEST(UfoLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    // The path does not exist, so this goes through the failed read in Load, where the fault cases
    // above enter at Parse.
    const UfoLayout layout = UfoLayout::Load(files, "/nonexistent/Layouts/ufo.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/ufo.json"), std::string::npos);
    EXPECT_EQ(layout.SecondAliensPositions, UfoLayout::BuiltIn().SecondAliensPositions);
}

} // namespace
