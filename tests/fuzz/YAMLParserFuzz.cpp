// libFuzzer target for the sprite-sheet metadata parser: any text must give an answer or a
// number-format error (std::invalid_argument), never a crash, and what it answers must come
// from the text.
#include "engine/core/Log.h"
#include "framework/resources-loader/YAMLParser.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.SetEcho(false);
    for (const engine::NumberFormat format :
         {engine::NumberFormat{'.'}, engine::NumberFormat{','}}) {
        try {
            if (const auto sprites = orvanta::YAMLParser::ParseSpritesRect(text, log, format)) {
                for (const orvanta::SpriteInfo& s : *sprites)
                    if (!s.Name.empty() && text.find(s.Name) == std::string_view::npos)
                        __builtin_trap();
                if (sprites->size() > size / 10 + 1)
                    __builtin_trap(); // a record needs a height line
            }
        } catch (const std::invalid_argument&) {
        }
        try {
            (void)orvanta::YAMLParser::ParseSpriteSize(text, format);
        } catch (const std::invalid_argument&) {
        }
        log.Clear();
    }
    (void)orvanta::YAMLParser::ParseWrapMode(text);
    return 0;
}
