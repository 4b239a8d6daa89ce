/*
 * Wraps UTF-8 text by decoding it to code points, choosing the breaks there and encoding each
 * piece back. WordWrap first splits the text at its own line breaks, then cuts each line with the
 * BreakLine helper until nothing is left of it. Positions inside are code point indexes, so a cut
 * cannot fall within a multi-byte character.
 */
#include "framework/extensions/StringExtendedMethods.h"

#include <string_view>

namespace orvanta {

namespace {

// Turns UTF-8 into code points. A bad byte becomes U+FFFD and decoding resumes at the very next
// byte, so malformed input shortens nothing else and the loop always advances.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow: 110 means one, 1110
        // two, 11110 three. A stray continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD); // invalid or truncated sequence
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9 this leaves 3, and the loop below makes (3 << 6) | 0x29 =
        // 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The reverse of Decode: the size of the code point picks one to four bytes, so 0xE9 goes out as
// C3 A9.
void Append(std::string& out, std::u32string_view s) {
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

bool IsWhiteSpace(char32_t c) {
    switch (c) {
    case U' ': case U'\t': case U'\n': case U'\v': case U'\f': case U'\r':
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default: return c >= 0x2000 && c <= 0x200A;
    }
}

// Looks back from the character just past the allowed span, so a word that ends exactly at the
// width still fits on the line. The caller guarantees text[pos + max] exists.
int BreakLine(const std::u32string& text, int pos, int max) {
    // Starts at max, not max - 1: for "hello world" with max 5 the space at index 5 is found at
    // once and the answer is 5, the whole first word.
    int i = max;
    while (i >= 0 && !IsWhiteSpace(text[static_cast<std::size_t>(pos + i)])) --i;
    // No white space in reach, so the word is cut at the full width.
    if (i < 0) return max;
    while (i >= 0 && IsWhiteSpace(text[static_cast<std::size_t>(pos + i)])) --i;
    // Drops the white space before the break from the line. The result is 0 when nothing but white
    // space precedes it; WordWrap still moves on, because it skips that white space next.
    return i + 1;
}

// Works on bytes and strips ASCII white space only; these byte values do not occur inside a
// multi-byte UTF-8 sequence.
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\n\v\f\r";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

} // namespace

int StringExtendedMethods::BreakLine(const std::string& text, int pos, int max) {
    const std::u32string t = Decode(text);
    // Keeps the helper's index in range. When the rest of the text fits, max itself is returned,
    // which may be more than the characters left.
    if (pos < 0 || max <= 0 || pos + max >= static_cast<int>(t.size())) return max;
    return orvanta::BreakLine(t, pos, max);
}

std::string StringExtendedMethods::WordWrap(const std::string& text, int width) {
    if (width <= 0) return text;
    const std::u32string t = Decode(text);
    const std::u32string newline = Decode(Newline);
    const int length = static_cast<int>(t.size());
    std::string out;
    out.reserve(text.size() + text.size() / static_cast<std::size_t>(width) + 1);
    int next = 0;
    for (int pos = 0; pos < length; pos = next) {
        auto found = t.find(newline, static_cast<std::size_t>(pos));
        int eol;
        if (found == std::u32string::npos) {
            next = eol = length;
        } else {
            eol = static_cast<int>(found);
            next = eol + static_cast<int>(newline.size());
        }
        if (eol > pos) {
            do {
                int len = eol - pos;
                // A remainder longer than width means pos + width is below eol, which is the
                // guarantee BreakLine needs.
                if (len > width) len = orvanta::BreakLine(t, pos, width);
                Append(out, std::u32string_view(t).substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(len)));
                out += Newline;
                pos += len;
                while (pos < eol && IsWhiteSpace(t[static_cast<std::size_t>(pos)])) ++pos;
            } while (eol > pos);
        } else {
            // An empty source line stays as a blank line.
            out += Newline;
        }
    }
    // Each piece was given a line break, so the last one is surplus and goes here.
    return std::string(Trim(out));
}

} // namespace orvanta
