#include "framework/resources-loader/YAMLParser.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    "    - name: unfinished\r\n"
    "        x: 5\r\n";

struct Quiet {
    engine::Log log;
    Quiet() { log.SetEcho(false); }
};
} // namespace

TEST(YAMLParser, ReadsTheSpriteRecords) {
    Quiet q;
    const auto sprites = YAMLParser::ParseSpritesRect(kSheet, q.log);
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 2u) << "a record without a height line is dropped";
    EXPECT_EQ((*sprites)[0].Name, "toy_car ") << "names keep their blanks";
    EXPECT_EQ((*sprites)[0].Rect, (engine::Rect{0, 64, 128, 96}));
    EXPECT_EQ((*sprites)[1].Name, "toy drum");
    EXPECT_EQ((*sprites)[1].Rect, (engine::Rect{128, 0, 64, 64}));
    // The size line stands before the list, so the records carry none; the whole-text reader finds it.
    EXPECT_EQ((*sprites)[0].Size, 0);
    EXPECT_EQ(YAMLParser::ParseSpriteSize(kSheet), 100);
}

TEST(YAMLParser, EmptyListsAndMissingLists) {
    Quiet q;
    EXPECT_FALSE(YAMLParser::ParseSpritesRect("  spriteSheet:\n    sprites: []\n", q.log).has_value());
    const auto none = YAMLParser::ParseSpritesRect("fileFormatVersion: 2\n", q.log);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST(YAMLParser, SizesInsideTheListAndTheDeviceNumberFormat) {
    Quiet q;
    const std::string_view text = "sprites:\n- name: a\n  spritePixelsToUnits: 2,5\n  x: 1\n  y: 2\n  width: 3\n  height: 4\n";
    const auto sprites = YAMLParser::ParseSpritesRect(text, q.log, engine::NumberFormat{','});
    ASSERT_EQ(sprites->size(), 1u);
    EXPECT_FLOAT_EQ((*sprites)[0].Size, 2.5f);
    EXPECT_TRUE(q.log.Contains("2,5"));
    EXPECT_FLOAT_EQ(YAMLParser::ParseSpriteSize(text, engine::NumberFormat{','}), 2.5f);
}

TEST(YAMLParser, BadNumbersAreNumberFormatErrors) {
    Quiet q;
    EXPECT_THROW(YAMLParser::ParseSpritesRect("sprites:\n- name: a\n  width: 1.5\n", q.log), std::invalid_argument);
    EXPECT_THROW(YAMLParser::ParseSpriteSize("no size here\n"), std::invalid_argument);
    EXPECT_THROW(YAMLParser::ParseSpriteSize("spritePixelsToUnits: lots\n"), std::invalid_argument);
}

TEST(YAMLParser, WrapModes) {
    struct Case {
        std::string_view text;
        engine::WrapMode expected;
    };
    const Case cases[] = {
        {"    wrapMode: 0\n", engine::WrapMode::Repeat},  {"    wrapMode: 1\n", engine::WrapMode::Clamp},
        {"    wrapMode: 2\n", engine::WrapMode::Clamp},   {"    wrapMode: -1\n", engine::WrapMode::Clamp},
        {"    wrapMode: odd\n", engine::WrapMode::Repeat}, {"nothing\n", engine::WrapMode::Repeat},
        {"  wrapMode: 1\n", engine::WrapMode::Repeat}, // two blanks only: not the key
    };
    for (const auto& c : cases) EXPECT_EQ(YAMLParser::ParseWrapMode(c.text), c.expected) << c.text;
}
