/*
 * Checks how the animals page's layout is read, what happens when it is faulty, and which layouts
 * Validate refuses. Load reads the shipped file from disk, while Parse gets JSON text built in the
 * test, so each fault can be tried without a file of its own. Both report through a Log, whose
 * echo is turned off here and whose lines the tests count and search. BuiltIn is the yardstick
 * throughout: it must pass Validate, it replaces a faulty text, and it is the sound starting point
 * that the last test spoils.
 */
#include "engine/core/Log.h"
#include "engine/render/DiskFileSource.h"
#include "game/pages/animals/AnimalsLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::AnimalsLayout;

TEST(AnimalsLayout, TheShippedFileIsReadWithoutComplaintAndHasRoomForEveryMix) {
    engine::Log log;
    log.SetEcho(false);
    engine::DiskFileSource files;
    const AnimalsLayout l = AnimalsLayout::Load(
        files, std::string(SORTING_GAME_RESOURCES) + "/" + AnimalsLayout::FileName, log);
    // front() on an empty list is not reached: gtest evaluates the streamed message only when the
    // expectation fails, and then there is at least one line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_EQ(l.Validate(), "");
    // Fifteen is one marker for each of the three kinds plus the twelve animals to place.
    EXPECT_GE(l.Animals.size(), 15u);
    EXPECT_EQ(AnimalsLayout::BuiltIn().Validate(), "") << "the fallback must itself be sound";
}

TEST(AnimalsLayout, ABadFileGetsOneLineNamingTheFaultAndTheBuiltInLayout) {
    const std::string homes = R"("AnimalSize": [180, 170],
        "SnapItemsPositions": [[-720, 330], [0, 330], [720, 330]],
        "BirdsPositions": [[-900, 300], [-700, 300]],
        "RabbitsPositions": [[-100, 300], [100, 300]],
        "FishPositions": [[700, 300], [900, 300]])";
    // Three of each kind: two to place besides the marker, so two spots each are enough.
    std::string few;
    for (const char* kind : {"bird", "rabbit", "fish"})
        for (int i = 0; i < 3; ++i)
            few += std::string(few.empty() ? "" : ", ") + R"({"kind": ")" + kind + R"(", "skin": "red"})";
    std::string many = few;
    // Six more birds make 15 animals, enough for the total, but 9 of them are birds. With one as
    // the marker, 8 need spots and the two in BirdsPositions fall short, hence "not at least 8"
    // below.
    for (int i = 0; i < 6; ++i) many += R"(, {"kind": "bird", "skin": "blue"})";
    struct Case {
        std::string text;
        std::string fault;
    };
    // The order of the checks matters here, since one line is expected per text. The text with no
    // start places also has too few bird spots, yet the start places are the fault named.
    const Case cases[] = {
        {"{\"SnapItemsPositions\": ", "animals.json"},
        {"[]", "the top level is not an object"},
        {"{" + homes + R"(, "StartItemsPositions": [[0, -400]], "Animals": [)" + few + "]}",
         "\"Animals\" holds 9 animals, not at least 15"},
        {"{" + homes + R"(, "StartItemsPositions": [[0, -400]], "Animals": [)" + many + "]}",
         "\"BirdsPositions\" holds 2 spots, not at least 8"},
        {"{" + homes + R"(, "StartItemsPositions": [], "Animals": [)" + many + "]}",
         "\"StartItemsPositions\" holds 0 positions, not 1 to 12"},
        {"{" + homes + R"(, "StartItemsPositions": [[0, -400]], "Animals": [{"kind": "cat", "skin": "red"}]})",
         "\"cat\" is not a kind of animal"},
        {"{" + homes + R"(, "StartItemsPositions": [[0, -400]], "Animals": [{"kind": "bird"}]})",
         "an animal needs a \"kind\" and a \"skin\""},
        {R"({"AnimalSize": [180, 170], "SnapItemsPositions": [[0, 0]], "BirdsPositions": [],
             "RabbitsPositions": [], "FishPositions": [], "StartItemsPositions": [[0, -400]],
             "Animals": []})",
         "\"SnapItemsPositions\" holds 1 positions, not 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Log log;
        log.SetEcho(false);
        const AnimalsLayout l = AnimalsLayout::Parse(c.text, "Layouts/animals.json", log);
        // This has to be an ASSERT, because the next lines index the first log line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find(c.fault), std::string::npos) << log.Lines()[0].message;
        EXPECT_NE(log.Lines()[0].message.find("built-in layout"), std::string::npos);
        EXPECT_EQ(l.StartItemsPositions, AnimalsLayout::BuiltIn().StartItemsPositions);
    }
}

TEST(AnimalsLayout, ValidateRejectsHomesThatCannotHoldTheirAnimalsOrCatchTheWaitingOnes) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*spoil)(AnimalsLayout&);
        const char* fault;
    };
    const Case cases[] = {
        {"a spot twice", [](AnimalsLayout& l) { l.FishPositions[1] = l.FishPositions[0]; },
         "\"FishPositions\" lists a spot twice"},
        {"no marker", [](AnimalsLayout& l) {
             // Turning the rabbits into another kind keeps the number of animals the same, so the
             // total is not what breaks.
             for (auto& a : l.Animals) if (a.kind == 1) a.kind = 0;
         }, "\"Animals\" has no rabbit"},
        {"a start in reach", [](AnimalsLayout& l) { l.StartItemsPositions[0] = {0, -80}; },
         "a start position lies within the reach of a rabbits' spot"},
        {"thirteen starts", [](AnimalsLayout& l) { l.StartItemsPositions.resize(13, {0, -2000}); },
         "not 1 to 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a new copy, so faults do not add up from one case to the next.
        AnimalsLayout l = AnimalsLayout::BuiltIn();
        c.spoil(l);
        EXPECT_NE(l.Validate().find(c.fault), std::string::npos) << l.Validate();
    }
}

} // namespace
