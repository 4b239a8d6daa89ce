/*
 * Checks that the layout of the angles game is read whole or not at all: a faulty or missing file
 * gives one log line and the complete built-in layout, with no mix of the two. The shipped file
 * must load without a log line and pass Validate. It is also the raw material for the faulty
 * texts, each being the shipped JSON with a single change, apart from the one that is not JSON.
 */
#include "game/pages/angles/AnglesLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::angles::AnglesLayout;

namespace {

// Gives an empty string when the file cannot be read; parsing that throws, so the test with the
// edited texts fails rather than passing on nothing.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + AnglesLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(AnglesLayout, TheShippedFileIsReadWithoutComplaintAndFitsTheGame) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const AnglesLayout layout =
        AnglesLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + AnglesLayout::FileName, log);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    // Validate answers with a description of the fault, and an empty string means that the layout
    // fits.
    EXPECT_EQ(layout.Validate(), "");
    EXPECT_EQ(layout.HardBirdsPositions.size(), 4u);
    EXPECT_EQ(AnglesLayout::BuiltIn().Validate(), "") << "the fallback fits the game too";
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(AnglesLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses the shipped text afresh for each case, so one case's change does not reach the next.
    auto edited = [](auto change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
        change(json);
        return json.dump();
    };
    // The last field is a piece of text the log line must contain: the name of the faulty entry,
    // or the parser's "line" position when the text is no JSON at all.
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    const Case cases[] = {
        {"not JSON", "{\"EasyStartPositions\": [", "line"},
        {"a list missing", edited([](auto& j) { j.erase("HardBirdsPositions"); }), "HardBirdsPositions"},
        {"three easy birds", edited([](auto& j) { j["EasyBirdsPositions"].push_back({0, -200}); }),
         "EasyBirdsPositions"},
        {"three hard start places", edited([](auto& j) { j["HardStartPositions"].erase(0); }),
         "HardStartPositions"},
        {"four pockets for five waves", edited([](auto& j) { j["Pockets3"].erase(0); }), "Pockets3"},
        {"four icons for five waves", edited([](auto& j) { j["IconsHardPositions"].erase(0); }),
         "IconsHardPositions"},
        {"a start place off the screen", edited([](auto& j) { j["EasyStartPositions"][0] = {1100, 200}; }),
         "EasyStartPositions"},
        {"no stowing point", edited([](auto& j) { j["BirdTarget"] = "belly"; }), "BirdTarget"},
        {"no ground", edited([](auto& j) { j.erase("GroundY"); }), "GroundY"},
    };
    const AnglesLayout builtIn = AnglesLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const AnglesLayout layout = AnglesLayout::Parse(c.text, "Layouts/angles.json", log);
        // An ASSERT, because front() below needs at least one line.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/angles.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // Two lists are compared since a fault in either one, or in any other entry, has to
        // replace both.
        EXPECT_EQ(layout.HardBirdsPositions, builtIn.HardBirdsPositions);
        EXPECT_EQ(layout.EasyStartPositions, builtIn.EasyStartPositions);
    }
}

TEST(AnglesLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const AnglesLayout layout = AnglesLayout::Load(files, "/nonexistent/Layouts/angles.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/angles.json"), std::string::npos);
    EXPECT_EQ(layout.Pockets3, AnglesLayout::BuiltIn().Pockets3);
}

} // namespace
