/*
 * Checks how the monkey page's layout is read from JSON. The shipped file has to load without a
 * log line and equal the built-in layout field by field, two keys may be absent, and a broken text
 * has to give one log line and the built-in layout instead. The later tests start from the shipped
 * text, change one spot and hand the result to MonkeyLayout::Parse, so an edited case differs from
 * a good file only in the fault it is about. The tests share no state; each makes its own log with
 * the echo turned off.
 */
#include "game/pages/monkey/MonkeyLayout.h"

#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using game::monkey::MonkeyLayout;

namespace {

// An unreadable file gives an empty string. The JSON parse in the callers throws on that, so the
// test using it fails instead of going on with empty data.
std::string Shipped() {
    engine::DiskFileSource files;
    const auto bytes = files.Read(std::string(SORTING_GAME_RESOURCES) + "/" + MonkeyLayout::FileName);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(MonkeyLayout, TheShippedFileIsReadWithoutComplaintAndMatchesTheBuiltInOne) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const MonkeyLayout layout =
        MonkeyLayout::Load(files, std::string(SORTING_GAME_RESOURCES) + "/" + MonkeyLayout::FileName, log);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    const MonkeyLayout builtIn = MonkeyLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "") << "the fallback fits the game too";
    // The sizes are asserted, not just expected, because the loop below uses one index for both
    // lists and would run past the end of a shorter built-in one.
    ASSERT_EQ(layout.Monkeys.size(), builtIn.Monkeys.size());
    for (std::size_t i = 0; i < layout.Monkeys.size(); ++i) {
        EXPECT_EQ(layout.Monkeys[i].type, builtIn.Monkeys[i].type);
        EXPECT_EQ(layout.Monkeys[i].position, builtIn.Monkeys[i].position);
        EXPECT_EQ(layout.Monkeys[i].idleAnimation, builtIn.Monkeys[i].idleAnimation);
        EXPECT_EQ(layout.Monkeys[i].bone, builtIn.Monkeys[i].bone);
    }
    ASSERT_EQ(layout.Objects.size(), builtIn.Objects.size());
    for (std::size_t i = 0; i < layout.Objects.size(); ++i) {
        // Adds the sprite name to a failure inside this pass, since the index alone would not tell
        // which object differs.
        SCOPED_TRACE(layout.Objects[i].sprite);
        EXPECT_EQ(layout.Objects[i].sprite, builtIn.Objects[i].sprite);
        EXPECT_EQ(layout.Objects[i].type, builtIn.Objects[i].type);
        EXPECT_EQ(layout.Objects[i].targetPosition, builtIn.Objects[i].targetPosition);
        EXPECT_EQ(layout.Objects[i].targetDepth, builtIn.Objects[i].targetDepth);
        EXPECT_EQ(layout.Objects[i].movable, builtIn.Objects[i].movable);
    }
    EXPECT_EQ(layout.StartItemsPositions, builtIn.StartItemsPositions);
}

// The optional key behind "the bone" is an object's Movable flag. A monkey's own Bone key stays
// required, as the bad-file cases show.
TEST(MonkeyLayout, TheDepthAndTheBoneAreOptional) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
    json["ItemsTemplates"][0].erase("TargetDepth");
    json["ItemsTemplates"][0].erase("Movable");
    engine::Log log;
    log.SetEcho(false);
    const MonkeyLayout layout = MonkeyLayout::Parse(json.dump(), "Layouts/monkey.json", log);
    // Missing optional keys are no fault: nothing is logged, a missing depth reads as 1 and a
    // missing Movable as false.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(layout.Objects[0].targetDepth, 1);
    EXPECT_FALSE(layout.Objects[0].movable);
}

// Every fault gives one line naming the file and the fault, and the built-in layout.
TEST(MonkeyLayout, ABadFileGivesOneLogLineAndTheBuiltInLayout) {
    // Parses the shipped text anew on each call, so the changes of one case do not pile up in the
    // next. The change is applied in place to the parsed tree.
    auto edited = [](auto change) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(Shipped());
        change(json);
        return json.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        // A piece of text the log line has to contain. It shows that the intended fault was
        // reported and not some other one.
        const char* mentions;
    };
    const Case cases[] = {
        {"not JSON", "{\"Monkeys\": [", "line"},
        {"not an object", "[1, 2]", "top level"},
        {"three monkeys", edited([](auto& j) { j["Monkeys"].erase(j["Monkeys"].begin()); }), "not 4"},
        {"two gym monkeys", edited([](auto& j) { j["Monkeys"][0]["Type"] = 3; }), "already used"},
        {"a monkey of no kind", edited([](auto& j) { j["Monkeys"][1]["Type"] = 4; }), "outside 0..3"},
        {"a monkey without a bone", edited([](auto& j) { j["Monkeys"][2].erase("Bone"); }), "\"Bone\""},
        {"a monkey without work", edited([](auto& j) { j["Monkeys"][2]["IdleAnimation"] = ""; }), "IdleAnimation"},
        {"more places than objects", edited([](auto& j) {
             // Fills the list up to 13 places, one more than the twelve objects. With more
             // templates in the shipped file this number has to grow too, or the case stops being
             // a fault.
             auto& list = j["StartItemsPositions"];
             while (list.size() < 13) list.push_back({0, -380});
         }),
         "StartItemsPositions"},
        {"no places", edited([](auto& j) { j["StartItemsPositions"] = nlohmann::ordered_json::array(); }),
         "StartItemsPositions"},
        {"a place on a monkey", edited([](auto& j) { j["StartItemsPositions"][0] = {-200, 100}; }), "medicine monkey"},
        {"an object without a place", edited([](auto& j) { j["ItemsTemplates"][2].erase("TargetPosition"); }),
         "TargetPosition"},
        {"a depth that is text", edited([](auto& j) { j["ItemsTemplates"][2]["TargetDepth"] = "front"; }),
         "TargetDepth"},
        {"a bone flag that is a number", edited([](auto& j) { j["ItemsTemplates"][2]["Movable"] = 1; }), "Movable"},
        {"an object of no kind", edited([](auto& j) { j["ItemsTemplates"][5]["Type"] = -1; }), "outside 0..3"},
        {"an object listed twice", edited([](auto& j) { j["ItemsTemplates"][4]["sprite"] = "monkey_pot"; }),
         "listed twice"},
        {"nothing for the gym monkey", edited([](auto& j) {
             // Retyping the objects of kind 3 as kind 2 leaves each entry valid by itself. Only a
             // check over the whole list can notice that one monkey has nothing to take.
             for (auto& o : j["ItemsTemplates"])
                 if (o["Type"] == 3) o["Type"] = 2;
         }),
         "gym monkey"},
    };
    const MonkeyLayout builtIn = MonkeyLayout::BuiltIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log log;
        log.SetEcho(false);
        const MonkeyLayout layout = MonkeyLayout::Parse(c.text, "Layouts/monkey.json", log);
        // Asserted because front() below needs a line to exist; two lines for one fault would fail
        // here as well.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("Layouts/monkey.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("built-in layout"), std::string::npos) << line;
        // The fallback is recognised by its object count and start places, not by comparing each
        // field again.
        EXPECT_EQ(layout.Objects.size(), builtIn.Objects.size());
        EXPECT_EQ(layout.StartItemsPositions, builtIn.StartItemsPositions);
    }
}

} // namespace
