#pragma once

#include "engine/core/NumberFormat.h"
#include "engine/render/Texture.h"
#include "framework/resources-loader/SpriteInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace orvanta {

// Reads the sprite-sheet metadata text kept beside a raw-bytes image: line based; a key matches
// anywhere in a line (its own blanks included); the value is the first piece left after splitting
// the line at the key's characters.
struct YAMLParser {
    static constexpr std::string_view spritesParseRule = "sprites:";
    static constexpr std::string_view spritesArrayParseRule = "[]";
    static constexpr std::string_view spritesNameRule = "- name: ";
    static constexpr std::string_view spritesSize = "spritePixelsToUnits: ";
    static constexpr std::string_view xParseRule = "  x: ";
    static constexpr std::string_view yParseRule = "  y: ";
    static constexpr std::string_view widthParseRule = "  width: ";
    static constexpr std::string_view heightParseRule = "  height: ";
    static constexpr std::string_view wrapModeParseRule = "    wrapMode: ";

    // The sprite records; nothing when the text declares an empty list ("sprites: []").
    // Never throws. A faulty text (empty, without a "sprites:" line, without a complete
    // record, a record cut before its "height:" line, a value that is not the number its key
    // needs) gives one error line naming `source` and the fault, and nothing, as a sheet
    // without a list.
    static std::optional<std::vector<SpriteInfo>>
    ParseSpritesRect(std::string_view yamlText, engine::Log& log,
                     const engine::NumberFormat& format = {},
                     std::string_view source = "sprite metadata");
    // 0 (or no line, or an unreadable value): repeat; any other number: clamp.
    static engine::WrapMode ParseWrapMode(std::string_view yamlText);
    // The first pixels-per-unit value; nothing when there is no such line or it is not a number.
    static std::optional<float> ParseSpriteSize(std::string_view yamlText,
                                                const engine::NumberFormat& format = {});
};

} // namespace orvanta
