/*
 * Checks how the toys layout is read from JSON: the shipped file must load with an empty log,
 * while a broken or missing one must leave one log line and yield the built-in layout. The broken
 * texts are mostly made by parsing the shipped file, damaging one spot and dumping it again, so
 * those cases need that file to be readable and to hold the edited keys.
 */
#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"
#include "game/pages/toys/ToysLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::ToysLayout;

namespace {

// An unreadable file gives an empty string, which the JSON parser rejects with an exception, so a
// wrong resource path fails the fault cases loudly.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + ToysLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(ToysLayout, TheShippedFileIsReadWithoutComplaintAndFitsTheGame) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const ToysLayout layout = ToysLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + ToysLayout::FileName, log);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(layout.Validate(), "");
    EXPECT_EQ(layout.Toys.size(), 20u);
    EXPECT_EQ(ToysLayout::BuiltIn().Validate(), "") << "the fallback fits the game too";
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(ToysLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses afresh on each call, so one case's damage does not carry over into the next.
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
    // The third field is a piece of text the log line must contain. Nested number lists such as
    // {{0, 0}, {1, 1}, {2, 2}} become arrays of arrays, because an object would need strings as
    // first elements.
    const Case cases[] = {
        {"not JSON", "{\"EasyBoxesPositions\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"a list missing", edited([](auto& j) { j.erase("HardToysStartPositions"); }),
         "HardToysStartPositions"},
        {"two easy boxes",
         edited([](auto& j) { j["EasyBoxesPositions"].erase(j["EasyBoxesPositions"].begin()); }),
         "EasyBoxesPositions"},
        {"three hard slots for four waves",
         edited([](auto& j) { j["HardToysPositions"] = {{0, 0}, {1, 1}, {2, 2}}; }),
         "HardToysPositions"},
        {"a position that is not a pair",
         edited([](auto& j) { j["EasyToysPositions"][0] = {1, 2, 3}; }), "EasyToysPositions"},
        {"a repeated toy", edited([](auto& j) { j["Toys"][1]["color"] = 1; }), "repeats"},
        {"a toy without its turn", edited([](auto& j) { j["Toys"][4].erase("TargetRotation"); }),
         "TargetRotation"},
        {"two boxes of one colour", edited([](auto& j) { j["Boxes"][3]["color"] = 1; }), "box"},
    };
    const ToysLayout builtIn = ToysLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const ToysLayout layout = ToysLayout::Parse(c.text, "Layouts/toys.json", log);
        // Stops here on a wrong count, since front() below needs a line to exist.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/toys.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        EXPECT_EQ(layout.HardBoxesPositions, builtIn.HardBoxesPositions);
        EXPECT_EQ(layout.Toys.size(), builtIn.Toys.size());
    }
}

TEST(ToysLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const ToysLayout layout = ToysLayout::Load(files, "/nonexistent/Layouts/toys.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/toys.json"),
              std::string::npos);
    EXPECT_EQ(layout.EasyBoxesPositions, ToysLayout::BuiltIn().EasyBoxesPositions);
}

} // namespace
