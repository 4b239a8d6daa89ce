/*
 * Checks the reading of a fiord layout from JSON, first from the shipped file and then from texts
 * broken on purpose. Load must return a layout that passes Validate and agrees with BuiltIn on the
 * ship and start places. The second test hands Parse texts from the helper With, which assembles a
 * sound file with one part swapped or dropped, and expects a single log line plus the built-in
 * layout in return. The log is the sole channel for faults here, so both tests count its lines,
 * with echo switched off.
 */
#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"
#include "game/pages/fiord/FiordLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::FiordLayout;

TEST(FiordLayout, TheShippedFileIsReadWithoutComplaintAndMatchesTheBuiltInOne) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const FiordLayout l = FiordLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + FiordLayout::FileName, log);
    // The streamed message is evaluated just when the check fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(l.Validate(), "");
    // 2 sizes x 3 colours x 4 figures = 24, one entry for each combination.
    EXPECT_EQ(l.Vikings.size(), 24u);
    const FiordLayout builtIn = FiordLayout::BuiltIn();
    EXPECT_EQ(builtIn.Validate(), "") << "the fallback must itself be sound";
    EXPECT_EQ(l.EasyShipsPositions, builtIn.EasyShipsPositions);
    EXPECT_EQ(l.HardShipsPositions, builtIn.HardShipsPositions);
    EXPECT_EQ(l.VikingsStartPositions, builtIn.VikingsStartPositions);
}

// A sound file (the built-in numbers, three start places) with one part replaced, or left
// out when `value` is empty.
std::string With(const std::string& key, const std::string& value) {
    // The loops write all 24 combinations, starting with skin "1_yellow" (size 1, colour 1, figure
    // 1). Colours count from 1 and the array from 0, hence color - 1.
    std::string vikings;
    const char* colours[] = {"yellow", "blue", "red"};
    for (int size = 1; size <= 2; ++size)
        for (int color = 1; color <= 3; ++color)
            for (int type = 1; type <= 4; ++type)
                vikings += std::string(vikings.empty() ? "" : ",") + R"({"skin": ")" + std::to_string(type) + "_" +
                           colours[color - 1] + R"(", "VikingSize": )" + std::to_string(size) +
                           R"(, "VikingColor": )" + std::to_string(color) + R"(, "Type": )" + std::to_string(type) + "}";
    // The values are raw JSON text and go in unquoted, so a replacement must bring its own
    // brackets or quotes.
    const std::pair<std::string, std::string> parts[] = {
        {"EasyShipsPositions", "[[-750, 170], [-250, 170], [250, 170], [750, 170]]"},
        {"HardShipsPositions", "[[-770, 280], [0, 280], [770, 280], [-385, 30], [385, 30]]"},
        {"VikingsStartPositions", "[[-850, -300], [0, -300], [850, -300]]"},
        {"VikingSize", "[190, 260]"},
        {"SmallScale", "0.7"},
        {"Vikings", "[" + vikings + "]"},
    };
    std::string text = "{";
    for (const auto& [k, v] : parts) {
        // Both conditions are needed: With("", "") matches no key and therefore yields the whole
        // sound file.
        if (k == key && value.empty()) continue;
        // The comma depends on the text so far, not on the index, so leaving out the first part
        // does not leave a stray comma after the brace.
        text += std::string(text.size() > 1 ? ", " : "") + "\"" + k + "\": " + (k == key ? value : v);
    }
    return text + "}";
}

TEST(FiordLayout, ABadFileGetsOneLineNamingTheFaultAndTheBuiltInLayout) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // A case built by With carries one fault, so the expected words can come from no other part.
    // For example, the start place (380, -200) is 5 across and 230 down from the hard ship at
    // (385, 30), which is too close.
    const Case cases[] = {
        {"[1, 2", "fiord.json"},
        {"[]", "the top level is not an object"},
        {With("EasyShipsPositions", "[[0, 0], [600, 0], [-600, 0]]"), "\"EasyShipsPositions\" holds 3 positions, not 4"},
        {With("HardShipsPositions", ""), "\"HardShipsPositions\" is missing"},
        {With("VikingsStartPositions", "[]"), "\"VikingsStartPositions\" holds 0 positions, not 1 to 12"},
        {With("VikingsStartPositions", "[[-850, -300], [\"x\", 0]]"), "holds an entry that is not [x, y]"},
        {With("VikingsStartPositions", "[[-850, -300], [380, -200]]"),
         "the start position (380, -200) lies within the reach of the ship at (385, 30)"},
        {With("EasyShipsPositions", "[[-750, 170], [-250, 170], [-250, 170], [750, 170]]"), "two ships lie at (-250, 170)"},
        {With("SmallScale", "1.2"), "\"SmallScale\" must lie between 0 and 1"},
        {With("VikingSize", "[190]"), "\"VikingSize\" is missing or not [width, height]"},
        {With("Vikings", R"([{"skin": "1_yellow", "VikingSize": 1, "VikingColor": 1, "Type": 1}])"),
         "the Vikings do not cover every figure in every size and colour"},
        {With("Vikings", R"([{"skin": "a", "VikingSize": 1, "VikingColor": 1, "Type": 1},
                             {"skin": "b", "VikingSize": 1, "VikingColor": 1, "Type": 1}])"),
         "Viking \"b\" repeats a size, colour and figure"},
        {With("Vikings", R"([{"skin": "a", "VikingSize": 3, "VikingColor": 1, "Type": 1}])"),
         "Viking \"a\" has a size outside 1..2"},
        {With("Vikings", R"([{"skin": "a", "VikingColor": 1, "Type": 1}])"),
         "a Viking needs \"skin\", \"VikingSize\", \"VikingColor\" and \"Type\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 160));
        engine::Log log;
        log.SetEcho(false);
        const FiordLayout l = FiordLayout::Parse(c.text, "Layouts/fiord.json", log);
        // An ASSERT, because the checks below index the first line. Exactly one line also means
        // that a fault is not reported twice.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find(c.fault), std::string::npos) << log.Lines()[0].message;
        EXPECT_NE(log.Lines()[0].message.find("built-in layout"), std::string::npos) << log.Lines()[0].message;
        // The whole layout is replaced, not just the faulty part: this holds also where the text's
        // own hard ship places were fine.
        EXPECT_EQ(l.HardShipsPositions, FiordLayout::BuiltIn().HardShipsPositions);
        EXPECT_EQ(l.Vikings.size(), 24u);
    }
    engine::Log quiet;
    quiet.SetEcho(false);
    // The control for the cases above: if the base text had a fault of its own, they could pass
    // for the wrong reason.
    EXPECT_EQ(FiordLayout::Parse(With("", ""), "Layouts/fiord.json", quiet).VikingsStartPositions.size(), 3u)
        << "the sound file above reads as it stands";
    EXPECT_TRUE(quiet.Lines().empty());
}

} // namespace
