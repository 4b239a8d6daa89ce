/*
 * Parses numbers strictly with from_chars, which ignores the process locale: outer blanks and one
 * plus sign are dropped, and text left over or a value out of range throws.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
[[noreturn]] void Fail(std::string_view text) {
    throw std::invalid_argument("the text \"" + std::string(text) + "\" is not a number in the expected format");
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
} // namespace

int NumberFormat::ParseInt(std::string_view text) const {
    std::string_view s = TrimBlanks(text);
    // from_chars accepts a minus sign but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // An end short of the text's end means trailing characters, so "12px" throws although 12 was
    // read.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) Fail(text);
    return value;
}

float NumberFormat::ParseFloat(std::string_view text) const {
    const std::string_view s = TrimBlanks(text);
    // With ',' as the decimal separator, "1.234,5" loses its '.' and becomes "1234.5", the form
    // from_chars reads.
    const char group = decimalSeparator == ',' ? '.' : ',';
    std::string normal;
    normal.reserve(s.size());
    for (char c : s) {
        if (c == group) continue;
        normal.push_back(c == decimalSeparator ? '.' : c);
    }
    std::string_view n = normal;
    if (!n.empty() && n.front() == '+') n.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
    if (n.empty() || ec != std::errc() || end != n.data() + n.size()) Fail(text);
    return value;
}

} // namespace engine
