// libFuzzer target for the sprite-sheet metadata parser: no text may throw out of it or crash
// it; a text it cannot use is reported in one error line, and what it answers must come from
// the text.
#include "engine/core/Log.h"
#include "framework/resources-loader/YAMLParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    log.SetEcho(false);
    try {
        for (const engine::NumberFormat format :
             {engine::NumberFormat{'.'}, engine::NumberFormat{','}}) {
            const auto sprites = orvanta::YAMLParser::ParseSpritesRect(text, log, format, "fuzz");
            const std::size_t errors = log.Count(engine::LogLevel::Error);
            if (sprites) {
                if (sprites->empty() || errors != 0) __builtin_trap(); // a list is sound or reported
                for (const orvanta::SpriteInfo& s : *sprites)
                    if (!s.Name.empty() && text.find(s.Name) == std::string_view::npos)
                        __builtin_trap();
                if (sprites->size() > size / 10 + 1) __builtin_trap(); // a record needs a height line
            } else if (errors > 1) {
                __builtin_trap(); // one line per text
            } else if (errors == 0 && text.find("[]") == std::string_view::npos) {
                __builtin_trap(); // only "sprites: []" gives nothing silently
            }
            (void)orvanta::YAMLParser::ParseSpriteSize(text, format);
            log.Clear();
        }
        (void)orvanta::YAMLParser::ParseWrapMode(text);
    } catch (...) {
        __builtin_trap(); // nothing may throw out of the parser
    }
    return 0;
}
