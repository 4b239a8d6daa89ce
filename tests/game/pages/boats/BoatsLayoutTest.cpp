/*
 * Checks that the boats page's shipped layout loads without a log line and that a faulty text
 * leads to the built-in one. Load reads from disk, while Parse takes JSON text written in the
 * test, one fault per text. Parse is expected to log a single line that names the fault and the
 * fallback, so the tests read their results from the Log as well as from the returned layout.
 */
#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"
#include "game/pages/boats/BoatsLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::BoatsLayout;

TEST(BoatsLayout, TheShippedFileIsReadWithoutComplaint) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const BoatsLayout l = BoatsLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + BoatsLayout::FileName, log);
    // Load falls back when a file is faulty, so a valid result alone would not prove that the
    // shipped file was used; the empty log does.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(l.Piers.size(), 3u);
    EXPECT_EQ(l.Validate(), "");
    EXPECT_EQ(BoatsLayout::BuiltIn().Validate(), "") << "the fallback must itself be sound";
}

TEST(BoatsLayout, ABadFileGetsOneLineNamingTheFaultAndTheBuiltInLayout) {
    // These are the entries that most cases leave intact. Piers and StartBoatsPositions are left
    // out because each text that uses this string supplies its own.
    const std::string good = R"("DefaultBoatPosition": [-250, 150],
        "EasyPositions": [[20, 150], [290, 150]],
        "HardTargetPierPositions": [[20, 150], [290, 150], [560, 150]])";
    struct Case {
        std::string text;
        std::string fault;
    };
    // In the reach case the start (200, 100) lies 760 units to the side of the pier at (-560, 0)
    // and 100 above it. A pier takes boats less than 800 to the side, so a boat waiting there
    // would already be in reach.
    const Case cases[] = {
        {"[1, 2", "boats.json"},
        {"[]", "the top level is not an object"},
        {R"({"Piers": [[0, 0], [0, 400]], "StartBoatsPositions": [[900, 0]], )" + good + "}",
         "\"Piers\" holds 2 positions, not 3"},
        {R"({"Piers": [[0, 0], [0, 400], [0, -400]], "StartBoatsPositions": [], )" + good + "}",
         "\"StartBoatsPositions\" holds 0 positions, not 1 to 6"},
        {R"({"Piers": [[-560, 0], [-560, 400], [-560, -400]], "StartBoatsPositions": [[200, 100]], )" +
             good + "}",
         "a start position lies within the reach of the pier at (-560, 0)"},
        {R"({"Piers": [[0, 0], [0, 400], [0, -400]], "StartBoatsPositions": [[900, 0]],
             "DefaultBoatPosition": [-250, 150], "EasyPositions": [[20, 150], [20, 150]],
             "HardTargetPierPositions": [[20, 150], [290, 150], [560, 150]]})",
         "\"EasyPositions\" lists a berth twice"},
        {R"({"Piers": [[0, 0], [0, 400], [0, -400]], "StartBoatsPositions": [[900, 0]],
             "DefaultBoatPosition": [-250, 150], "EasyPositions": [[20, 150], [290, 150]],
             "HardTargetPierPositions": [[20, 150], [290, 150]]})",
         "\"HardTargetPierPositions\" holds 2 positions, not at least 3"},
        {R"({"Piers": [[0, 0], [0, 400], [0, -400]], "StartBoatsPositions": [[900, 0]],
             "EasyPositions": [[20, 150], [290, 150]],
             "HardTargetPierPositions": [[20, 150], [290, 150], [560, 150]]})",
         "\"DefaultBoatPosition\" is missing"},
        {R"({"Piers": [[0, 0], [0, "x"], [0, -400]], "StartBoatsPositions": [[900, 0]], )" + good + "}",
         "\"Piers\" holds an entry that is not [x, y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Log log;
        log.SetEcho(false);
        const BoatsLayout l = BoatsLayout::Parse(c.text, "Layouts/boats.json", log);
        // Exactly one line is wanted, even for text that is not valid JSON, and the lines below
        // index it.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find(c.fault), std::string::npos) << log.Lines()[0].message;
        EXPECT_NE(log.Lines()[0].message.find("built-in layout"), std::string::npos);
        // The texts hold other piers or none, so matching piers show that the fallback was
        // returned and not a half-read layout.
        EXPECT_EQ(l.Piers, BoatsLayout::BuiltIn().Piers);
    }
}

} // namespace
