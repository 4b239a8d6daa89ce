/*
 * Turns sprite-sheet metadata text into sprite records, a wrap mode or a pixels-per-unit number
 * without a real YAML parser. Each entry point cuts the text into non-empty lines and looks for
 * keys as plain substrings. The record reader runs as a small state machine: it skips to the list
 * line, fills one record field by field and closes it at the height line. Inside it faults travel
 * as a private exception, which the public entry turns into one log line and an empty result.
 */
#include "framework/resources-loader/YAMLParser.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace orvanta {

namespace {
// Empty lines are dropped, so "a\r\n\r\nb" gives "a" and "b", and the line numbers in faults count
// non-empty lines. The views point into the text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a line end, so a last line without a newline is kept.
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
    // The key acts as a set of characters, not as a word: "  x: 12" with the key "  x: " skips
    // blanks, 'x' and ':' and leaves "12". This suits numbers, whose digits are in none of the
    // keys used here.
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

namespace {
// What is wrong with a text; the parse stops at the first fault.
struct Fault {
    std::string what;
};

// The key must hold a non-blank character, as the constants passed here do; "  width: " becomes
// "width:" for the message.
std::string_view TrimmedKey(std::string_view key) {
    key.remove_prefix(key.find_first_not_of(' '));
    return key.substr(0, key.find_last_not_of(' ') + 1);
}

int WholeNumber(std::string_view line, std::string_view key, std::size_t lineNumber,
                const engine::NumberFormat& format) {
    const std::string_view value = ValueOf(line, key);
    try {
        return format.ParseInt(value);
    } catch (const std::invalid_argument&) {
        // Rethrown as a Fault so that the parse stops and the message carries the line and the
        // key.
        throw Fault{"line " + std::to_string(lineNumber) + ": \"" + std::string(value) +
                    "\" is not a whole number for \"" + std::string(TrimmedKey(key)) + "\""};
    }
}

std::optional<std::vector<SpriteInfo>> SpriteRecords(std::string_view yamlText, engine::Log& log,
                                                     const engine::NumberFormat& format) {
    const std::vector<std::string_view> lines = Lines(yamlText);
    if (lines.empty()) throw Fault{"the text is empty"};
    std::vector<SpriteInfo> result;
    SpriteInfo current;
    bool inList = false;
    // True from the first field of a record until its height line, which is how a text cut short
    // is noticed at the end.
    bool recordOpen = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::size_t number = n + 1;
        if (!inList) {
            // Lines before the list are ignored, including a pixels-per-unit line, which
            // ParseSpriteSize can read.
            if (!Has(line, YAMLParser::spritesParseRule)) continue;
            if (Has(line, YAMLParser::spritesArrayParseRule)) return std::nullopt;
            inList = true;
            continue;
        }
        if (Has(line, YAMLParser::spritesSize)) {
            const std::string_view value = ValueOf(line, YAMLParser::spritesSize);
            try {
                current.Size = format.ParseFloat(value);
            } catch (const std::invalid_argument&) {
                throw Fault{"line " + std::to_string(number) + ": \"" + std::string(value) +
                            "\" is not a number for \"spritePixelsToUnits:\""};
            }
            log.Info(std::string(value));
            recordOpen = true;
        } else if (auto at = line.find(YAMLParser::spritesNameRule); at != std::string_view::npos) {
            // The name is the rest of the line after the key, not ValueOf: that would strip the
            // key's letters and leave just "y" of "- name: enemy".
            current.Name = std::string(line.substr(at + YAMLParser::spritesNameRule.size()));
            recordOpen = true;
        } else if (Has(line, YAMLParser::xParseRule)) {
            // The two blanks that begin the coordinate keys matter: "pivot: {x: 0.5, y: 0.5}"
            // matches neither x nor y, so it cannot overwrite the rectangle.
            current.Rect.x = static_cast<float>(WholeNumber(line, YAMLParser::xParseRule, number, format));
            recordOpen = true;
        } else if (Has(line, YAMLParser::yParseRule)) {
            current.Rect.y = static_cast<float>(WholeNumber(line, YAMLParser::yParseRule, number, format));
            recordOpen = true;
        } else if (Has(line, YAMLParser::widthParseRule)) {
            current.Rect.width =
                static_cast<float>(WholeNumber(line, YAMLParser::widthParseRule, number, format));
            recordOpen = true;
        } else if (Has(line, YAMLParser::heightParseRule)) {
            current.Rect.height =
                static_cast<float>(WholeNumber(line, YAMLParser::heightParseRule, number, format));
            // Height closes the record, so the other fields must come before it. The reset keeps
            // values of this sprite from leaking into the next one.
            result.push_back(std::move(current));
            current = SpriteInfo{};
            recordOpen = false;
        } else if (Has(line, YAMLParser::spritesParseRule) &&
                   Has(line, YAMLParser::spritesArrayParseRule)) {
            // An empty-list line met later also ends the parse, and the records gathered so far
            // are dropped.
            return std::nullopt;
        }
    }
    if (!inList) throw Fault{"there is no \"sprites:\" line"};
    // A text cut short loses the end of its last record.
    if (recordOpen)
        throw Fault{"the record " + (current.Name.empty() ? std::string("after the last one")
                                                          : "\"" + current.Name + "\"") +
                    " ends before its \"height:\" line"};
    if (result.empty()) throw Fault{"the list has no complete record"};
    return result;
}
} // namespace

std::optional<std::vector<SpriteInfo>> YAMLParser::ParseSpritesRect(std::string_view yamlText,
                                                                    engine::Log& log,
                                                                    const engine::NumberFormat& format,
                                                                    std::string_view source) {
    try {
        // An empty list and a faulty text both give nothing; the error line is what tells them
        // apart.
        return SpriteRecords(yamlText, log, format);
    } catch (const Fault& fault) {
        log.Error(std::string(source) + ": " + fault.what + "; the picture is used without its sprite list");
        return std::nullopt;
    }
}

engine::WrapMode YAMLParser::ParseWrapMode(std::string_view yamlText) {
    for (std::string_view line : Lines(yamlText)) {
        // The first line with the key decides and later ones are not read: "    wrapMode: 1" gives
        // "1" and so Clamp.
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

std::optional<float> YAMLParser::ParseSpriteSize(std::string_view yamlText,
                                                const engine::NumberFormat& format) {
    for (std::string_view line : Lines(yamlText)) {
        if (!Has(line, spritesSize)) continue;
        try {
            return format.ParseFloat(ValueOf(line, spritesSize));
        } catch (const std::invalid_argument&) {
            // An unreadable first value ends the search; later lines are not tried.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace orvanta
