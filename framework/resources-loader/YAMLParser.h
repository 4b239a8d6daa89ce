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
    // A value that is not the number its key needs throws std::invalid_argument.
    static std::optional<std::vector<SpriteInfo>> ParseSpritesRect(std::string_view yamlText, engine::Log& log,
                                                                   const engine::NumberFormat& format = {});
    // 0 (or no line, or an unreadable value): repeat; any other number: clamp.
    static engine::WrapMode ParseWrapMode(std::string_view yamlText);
    // The first pixels-per-unit value; throws std::invalid_argument when there is none.
    static float ParseSpriteSize(std::string_view yamlText, const engine::NumberFormat& format = {});
};

} // namespace orvanta
