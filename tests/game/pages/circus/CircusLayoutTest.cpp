/*
 * Checks where the circus layout's values come from. Reading the JSON under the resource root must
 * give the same values as the built-in layout and log nothing. Text with a fault, or a path that
 * cannot be read, must give the built-in layout and exactly one log line. Shipped supplies the
 * good text, and the fault table damages a new copy of it for each edited case. Each load or parse
 * writes to its own log, so line counts start from zero.
 */
#include "game/pages/circus/CircusLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::circus::CircusLayout;

namespace {

// Gives an empty string when the file cannot be read. The JSON parser throws on empty text, so the
// fault table then stops with an exception instead of testing edits of nothing.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + CircusLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(CircusLayout, TheShippedFileIsReadWithoutComplaintAndIsTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const CircusLayout layout =
        CircusLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + CircusLayout::FileName, log);
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(layout.Validate(), "");
    // Two props of each of four types in four colours come to 2 x 4 x 4 = 32.
    EXPECT_EQ(layout.Items.size(), 32u);
    // The fallback plays the same game as the file.
    const CircusLayout builtIn = CircusLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "");
    EXPECT_EQ(layout.HardClownsPositions, builtIn.HardClownsPositions);
    EXPECT_EQ(layout.MediumStartPositions, builtIn.MediumStartPositions);
    EXPECT_EQ(layout.Spotlights, builtIn.Spotlights);
    EXPECT_EQ(layout.Clowns, builtIn.Clowns);
    EXPECT_EQ(layout.Items, builtIn.Items);
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(CircusLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses the file again on every call, so one case's edit cannot leak into the next. The
    // change must take its argument by reference, or the dump would show the unedited JSON.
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
    // The edits pick entries by index, so they rely on the file's order. Items 0 and 1 must be the
    // two green balls and the last item a blue umbrella, or those rows would produce another fault
    // than the one they name.
    const Case cases[] = {
        {"not JSON", "{\"EasyClownsPositions\": [", "line"},
        {"a list missing", edited([](auto& j) { j.erase("HardStartPositions"); }), "HardStartPositions"},
        {"three easy clowns", edited([](auto& j) { j["EasyClownsPositions"].push_back({0, 0}); }),
         "EasyClownsPositions"},
        {"five places for an easy wave of four",
         edited([](auto& j) { j["EasyStartPositions"] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}; }),
         "EasyStartPositions"},
        {"no place for the hard props", edited([](auto& j) { j["HardStartPositions"] = nlohmann::json::array(); }),
         "HardStartPositions"},
        {"two spotlights", edited([](auto& j) { j["Spotlights"].erase(j["Spotlights"].begin()); }),
         "Spotlights"},
        {"a spotlight without its place", edited([](auto& j) { j["Spotlights"][0].erase("at"); }), "spotlight"},
        {"two clowns of one colour", edited([](auto& j) { j["Clowns"][3]["color"] = 1; }), "clown"},
        {"a prop without its hand flag", edited([](auto& j) { j["Items"][5].erase("IsHandItem"); }),
         "IsHandItem"},
        {"a hand flag that is not true or false", edited([](auto& j) { j["Items"][5]["IsHandItem"] = 1; }),
         "IsHandItem"},
        {"a third side", edited([](auto& j) { j["Items"][0]["Syde"] = 3; }), "Syde"},
        {"one blue umbrella only", edited([](auto& j) { j["Items"].erase(j["Items"].end() - 1); }),
         "fewer than 2"},
        {"both green balls on one toe", edited([](auto& j) { j["Items"][1] = j["Items"][0]; }), "same place"},
    };
    const CircusLayout builtIn = CircusLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const CircusLayout layout = CircusLayout::Parse(c.text, "Layouts/circus.json", log);
        // An ASSERT, because the next line reads the first entry and needs it to exist.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/circus.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        EXPECT_EQ(layout.HardClownsPositions, builtIn.HardClownsPositions);
        // Tells the built-in list from a damaged one that was kept: the row that erases an
        // umbrella would leave 31 items here, not 32.
        EXPECT_EQ(layout.Items.size(), builtIn.Items.size());
    }
}

// Goes through Load rather than Parse, so the failure is in reading the file and not in its text.
// The log line must carry the whole path that was asked for.
TEST(CircusLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const CircusLayout layout = CircusLayout::Load(files, "/nonexistent/Layouts/circus.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/circus.json"), std::string::npos);
    EXPECT_EQ(layout.EasyClownsPositions, CircusLayout::BuiltIn().EasyClownsPositions);
}

} // namespace
