/*
 * Checks the reader of sprite sheet metadata: sprite names and rectangles, the pixels-per-unit
 * size and the wrap mode. The sprite list reader takes a log, and a faulty text gives no list and
 * one error naming the fault; the other two readers take no log and answer with nothing or a
 * default mode. The shared sample uses Windows line ends, while the short texts in the tests use
 * plain ones, so both are covered.
 */
#include "framework/resources-loader/YAMLParser.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace orvanta;

namespace {
// Shaped like the metadata our tools write beside a raw-bytes sheet.
constexpr std::string_view kSheet =
    "fileFormatVersion: 2\r\n"
    "TextureImporter:\r\n"
    "  spritePixelsToUnits: 100\r\n"
    "  textureSettings:\r\n"
    "    filterMode: 1\r\n"
    "    wrapMode: 1\r\n"
    "  spriteSheet:\r\n"
    "    sprites:\r\n"
    "    - name: toy_car \r\n"
    "      rect:\r\n"
    "        serializedVersion: 2\r\n"
    "        x: 0\r\n"
    "        y: 64\r\n"
    "        width: 128\r\n"
    "        height: 96\r\n"
    "      pivot: {x: 0.5, y: 0.5}\r\n"
    "    - name: toy drum\r\n"
    "      rect:\r\n"
    "        x: 128\r\n"
    "        y: 0\r\n"
    "        width: 64\r\n"
    "        height: 64\r\n"
    "      pivot: {x: 0.5, y: 0.5}\r\n";

// A log that does not echo, since many of these tests cause errors on purpose.
struct Quiet {
    engine::Log log;
    Quiet() { log.SetEcho(false); }
};
} // namespace

TEST(YAMLParser, ReadsTheSpriteRecords) {
    Quiet q;
    const auto sprites = YAMLParser::ParseSpritesRect(kSheet, q.log);
    ASSERT_TRUE(sprites.has_value()) << engine::Log::Format(q.log.Lines().back());
    ASSERT_EQ(sprites->size(), 2u);
    EXPECT_EQ(q.log.Count(engine::LogLevel::Error), 0u);
    // Only the line end is removed from a name. The sample has a blank before it, and that blank
    // belongs to the name.
    EXPECT_EQ((*sprites)[0].Name, "toy_car ") << "names keep their blanks";
    // The numbers are passed on as written: y stays 64 and is not turned over to count from the
    // top.
    EXPECT_EQ((*sprites)[0].Rect, (engine::Rect{0, 64, 128, 96}));
    EXPECT_EQ((*sprites)[1].Name, "toy drum");
    EXPECT_EQ((*sprites)[1].Rect, (engine::Rect{128, 0, 64, 64}));
    // The size line stands before the list, so the records carry none; the whole-text reader finds it.
    EXPECT_EQ((*sprites)[0].Size, 0);
    EXPECT_EQ(YAMLParser::ParseSpriteSize(kSheet), 100.0f);
}

TEST(YAMLParser, AnEmptyListGivesNothingWithoutComplaint) {
    Quiet q;
    // An explicit empty list is a valid answer and logs nothing, unlike a bare sprites line with
    // no records, which is a fault in the cases below.
    EXPECT_FALSE(YAMLParser::ParseSpritesRect("  spriteSheet:\n    sprites: []\n", q.log).has_value());
    EXPECT_EQ(q.log.Lines().size(), 0u);
}

TEST(YAMLParser, SizesInsideTheListAndTheDeviceNumberFormat) {
    Quiet q;
    const std::string_view text = "sprites:\n- name: a\n  spritePixelsToUnits: 2,5\n  x: 1\n  y: 2\n  width: 3\n  height: 4\n";
    // With a comma as the decimal sign, 2,5 is read as 2.5. Here the size stands inside the
    // record, so the record carries it.
    const auto sprites = YAMLParser::ParseSpritesRect(text, q.log, engine::NumberFormat{','});
    ASSERT_EQ(sprites->size(), 1u);
    EXPECT_FLOAT_EQ((*sprites)[0].Size, 2.5f);
    EXPECT_TRUE(q.log.Contains("2,5"));
    EXPECT_EQ(YAMLParser::ParseSpriteSize(text, engine::NumberFormat{','}), 2.5f);
}

// Cut, emptied or garbled texts never throw: each gives nothing and one error line naming the
// file and what is wrong, so the loader treats the picture as one without a sheet.
TEST(YAMLParser, AFaultyTextIsReportedOnceAndGivesNothing) {
    const std::string whole(kSheet);
    // The cut falls between two lines: the first record has its width but not the height line that
    // completes it.
    const std::string cutBeforeHeight = whole.substr(0, whole.find("        height: 96"));
    // The cut falls inside a line, just after the width key, which leaves an empty value. That key
    // is on the sample's 14th line, the number expected in the message.
    const std::string cutAfterKey = whole.substr(0, whole.find("128\r\n        height: 96"));
    struct Case {
        std::string text;
        const char* fault;
    };
    // One fault spoils the whole text: the case with the late record follows two complete ones,
    // and still no list is returned.
    const Case cases[] = {
        {"", "empty"},
        {"\r\n\n", "empty"},
        {"\x8f\x03\xfe garbage\x01 without any key", "no \"sprites:\" line"},
        {"fileFormatVersion: 2\n", "no \"sprites:\" line"},
        {"sprites:\n", "no complete record"},
        {cutBeforeHeight, "\"toy_car \" ends before its \"height:\" line"},
        {cutAfterKey, "line 14: \"\" is not a whole number for \"width:\""},
        {whole + "    - name: late\r\n        x: 5\r\n", "\"late\" ends before"},
        {"sprites:\n- name: a\n  width: 1.5\n  height: 2\n", "line 3: \"1.5\" is not a whole number"},
        {"sprites:\n- name: a\n  x: \n  height: 2\n", "\"\" is not a whole number for \"x:\""},
        {"sprites:\n- name: a\n  spritePixelsToUnits: #5\n  height: 2\n", "\"#5\" is not a number"},
    };
    for (const Case& c : cases) {
        // A new log for each case, so the count of one error cannot include an earlier fault.
        Quiet q;
        std::optional<std::vector<SpriteInfo>> sprites;
        ASSERT_NO_THROW(sprites = YAMLParser::ParseSpritesRect(c.text, q.log, {}, "Art/x.png.meta"))
            << c.fault;
        EXPECT_FALSE(sprites.has_value()) << c.fault;
        ASSERT_EQ(q.log.Count(engine::LogLevel::Error), 1u) << c.fault;
        EXPECT_TRUE(q.log.Contains("Art/x.png.meta: ")) << c.fault;
        EXPECT_TRUE(q.log.Contains(c.fault)) << engine::Log::Format(q.log.Lines().back());
    }
}

TEST(YAMLParser, ASizeThatIsMissingOrNotANumberGivesNothing) {
    // The same answer is given for a missing key, a word, an empty text and a blank value, so a
    // caller cannot tell these apart.
    for (const char* text : {"no size here\n", "spritePixelsToUnits: lots\n", "", "spritePixelsToUnits: \n"})
        EXPECT_EQ(YAMLParser::ParseSpriteSize(text), std::nullopt) << text;
}

TEST(YAMLParser, WrapModes) {
    struct Case {
        std::string_view text;
        engine::WrapMode expected;
    };
    // The number 0 repeats, and the other numbers here, even -1, clamp. A value that is not a
    // number, or a missing key, falls back to repeating. The key is matched with its four leading
    // blanks, so the same line indented by two counts as missing.
    const Case cases[] = {
        {"    wrapMode: 0\n", engine::WrapMode::Repeat},  {"    wrapMode: 1\n", engine::WrapMode::Clamp},
        {"    wrapMode: 2\n", engine::WrapMode::Clamp},   {"    wrapMode: -1\n", engine::WrapMode::Clamp},
        {"    wrapMode: odd\n", engine::WrapMode::Repeat}, {"nothing\n", engine::WrapMode::Repeat},
        {"  wrapMode: 1\n", engine::WrapMode::Repeat}, // two blanks only: not the key
    };
    for (const auto& c : cases) EXPECT_EQ(YAMLParser::ParseWrapMode(c.text), c.expected) << c.text;
}
