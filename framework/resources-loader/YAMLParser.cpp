#include "framework/resources-loader/YAMLParser.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace orvanta {

namespace {
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

bool Has(std::string_view line, std::string_view key) { return line.find(key) != std::string_view::npos; }

// The first non-empty piece of the line split at every character of the key.
std::string_view ValueOf(std::string_view line, std::string_view key) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && key.find(line[i]) != std::string_view::npos) ++i;
        const std::size_t start = i;
        while (i < line.size() && key.find(line[i]) == std::string_view::npos) ++i;
        if (i > start) return line.substr(start, i - start);
    }
    return {};
}
} // namespace

std::optional<std::vector<SpriteInfo>> YAMLParser::ParseSpritesRect(std::string_view yamlText, engine::Log& log,
                                                                    const engine::NumberFormat& format) {
    std::vector<SpriteInfo> result;
    SpriteInfo current;
    bool inList = false;
    for (std::string_view line : Lines(yamlText)) {
        if (!inList) {
            if (!Has(line, spritesParseRule)) continue;
            if (Has(line, spritesArrayParseRule)) return std::nullopt;
            inList = true;
            continue;
        }
        if (Has(line, spritesSize)) {
            current.Size = format.ParseFloat(ValueOf(line, spritesSize));
            log.Info(std::string(ValueOf(line, spritesSize)));
        } else if (auto at = line.find(spritesNameRule); at != std::string_view::npos) {
            current.Name = std::string(line.substr(at + spritesNameRule.size()));
        } else if (Has(line, xParseRule)) {
            current.Rect.x = static_cast<float>(format.ParseInt(ValueOf(line, xParseRule)));
        } else if (Has(line, yParseRule)) {
            current.Rect.y = static_cast<float>(format.ParseInt(ValueOf(line, yParseRule)));
        } else if (Has(line, widthParseRule)) {
            current.Rect.width = static_cast<float>(format.ParseInt(ValueOf(line, widthParseRule)));
        } else if (Has(line, heightParseRule)) {
            current.Rect.height = static_cast<float>(format.ParseInt(ValueOf(line, heightParseRule)));
            result.push_back(std::move(current));
            current = SpriteInfo{};
        } else if (Has(line, spritesParseRule) && Has(line, spritesArrayParseRule)) {
            return std::nullopt;
        }
    }
    return result;
}

engine::WrapMode YAMLParser::ParseWrapMode(std::string_view yamlText) {
    for (std::string_view line : Lines(yamlText)) {
        if (!Has(line, wrapModeParseRule)) continue;
        int value = 0;
        try {
            value = engine::NumberFormat{}.ParseInt(ValueOf(line, wrapModeParseRule));
        } catch (const std::invalid_argument&) {
            value = 0;
        }
        return value == 0 ? engine::WrapMode::Repeat : engine::WrapMode::Clamp;
    }
    return engine::WrapMode::Repeat;
}

float YAMLParser::ParseSpriteSize(std::string_view yamlText, const engine::NumberFormat& format) {
    for (std::string_view line : Lines(yamlText))
        if (Has(line, spritesSize)) return format.ParseFloat(ValueOf(line, spritesSize));
    throw std::invalid_argument("no \"spritePixelsToUnits: \" line in the sprite metadata");
}

} // namespace orvanta
