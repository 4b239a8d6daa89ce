/*
 * Checks how the sandpit's layout is read: the game's own file loads without a log line, while a
 * faulty or absent one gives a single log line and the built-in layout. The faulty texts go
 * straight to Parse with a path that serves only as the name to report; Load is used for the
 * shipped path and for one that does not exist. Most faulty texts start from the shipped file with
 * one thing changed, so these tests need that file to be readable.
 */
#include "game/pages/sandpit/SandpitLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::SandpitLayout;

namespace {

// An unreadable file comes back as an empty string, on which the JSON parse in `edited` throws, so
// the test stops there instead of running cases built on nothing.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + SandpitLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(SandpitLayout, TheShippedFileIsReadWithoutComplaintAndFitsTheGame) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const SandpitLayout layout =
        SandpitLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + SandpitLayout::FileName, log);
    // GoogleTest evaluates what follows << only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(layout.Validate(), "");
    EXPECT_EQ(layout.HardSandboxesPositions.size(), 4u);
    EXPECT_EQ(SandpitLayout::BuiltIn().Validate(), "") << "the fallback fits the game too";
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(SandpitLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses the shipped text afresh on each call, so the edit of one case does not carry over
    // into the next.
    auto edited = [](auto change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
        change(json);
        return json.dump();
    };
    // `mentions` is text the log line must contain: the key at fault, or a word of the message
    // when the document as a whole is wrong.
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    // On a JSON array push_back({0, 0}) appends one [0, 0] pair, so those cases have a well-formed
    // place too many; erase(0) drops the first entry and erase with a name drops the whole key.
    const Case cases[] = {
        {"not JSON", "{\"StartHippoPositions\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"three easy sandboxes", edited([](auto& j) { j["EasySandboxesPositions"].push_back({0, 0}); }),
         "EasySandboxesPositions"},
        {"two medium sandboxes", edited([](auto& j) { j["MediumSandboxesPositions"].erase(0); }),
         "MediumSandboxesPositions"},
        {"five hard sandboxes", edited([](auto& j) { j["HardSandboxesPositions"].push_back({0, 0}); }),
         "HardSandboxesPositions"},
        {"no start places", edited([](auto& j) { j["StartHippoPositions"] = nlohmann::ordered_json::array(); }),
         "StartHippoPositions"},
        {"seven start places", edited([](auto& j) {
             // The added places have x = 0, 1 and 2, so they differ from one another and their
             // number is the fault, not a repeat.
             for (int i = 0; i < 3; ++i) j["StartHippoPositions"].push_back({i, -300});
         }),
         "StartHippoPositions"},
        {"two places in a sandbox", edited([](auto& j) { j["HexagonPositions"].erase(0); }), "HexagonPositions"},
        {"a place given twice", edited([](auto& j) { j["SquarePositions"][2] = j["SquarePositions"][0]; }),
         "SquarePositions"},
        {"a place that is not a pair", edited([](auto& j) { j["CirclePositions"][1] = {1, 2, 3}; }), "CirclePositions"},
        {"no triangle places", edited([](auto& j) { j.erase("TrianglePositions"); }), "TrianglePositions"},
        {"no hippo size", edited([](auto& j) { j.erase("HippoSize"); }), "HippoSize"},
        {"a flat hippo", edited([](auto& j) { j["HippoSize"] = {230, 0}; }), "HippoSize"},
    };
    const SandpitLayout builtIn = SandpitLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const SandpitLayout layout = SandpitLayout::Parse(c.text, "Layouts/sandpit.json", log);
        // Must hold before front() is used below, hence ASSERT and not EXPECT.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/sandpit.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // The built-in lists are expected whichever key was at fault: one bad entry costs the
        // whole file, not just its own list.
        EXPECT_EQ(layout.StartHippoPositions, builtIn.StartHippoPositions);
        EXPECT_EQ(layout.HardSandboxesPositions, builtIn.HardSandboxesPositions);
    }
}

// Goes through Load because the failure lies in reading the file, a step the Parse cases skip. The
// log line has to carry the full path as it was passed in.
TEST(SandpitLayout, AMissingFileGivesOneLogLineAndTheBuiltInLayout) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const SandpitLayout layout = SandpitLayout::Load(files, "/nonexistent/Layouts/sandpit.json", log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().message.find("/nonexistent/Layouts/sandpit.json"), std::string::npos);
    EXPECT_EQ(layout.CirclePositions, SandpitLayout::BuiltIn().CirclePositions);
}

} // namespace
