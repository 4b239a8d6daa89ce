#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// Text helpers. Widths and positions count characters (code points of the UTF-8 text).
struct StringExtendedMethods {
    // The platform's line break.
    static constexpr std::string_view Newline = "\n";

    // Wraps each line at word boundaries to at most width characters; a word longer than the
    // width is cut. The result is trimmed of white space at both ends. width <= 0: unchanged.
    static std::string WordWrap(const std::string& text, int width);
    // The length of the line to take from pos with at most max characters.
    static int BreakLine(const std::string& text, int pos, int max);
};

} // namespace orvanta
