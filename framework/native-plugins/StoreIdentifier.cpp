/*
 * Checks, escapes and shortens text one byte at a time, keeping no state. IsValid and
 * PercentEncode share one letter-and-digit test that is spelled out for ASCII, so the locale
 * cannot widen it.
 */
#include "framework/native-plugins/StoreIdentifier.h"

#include <algorithm>

namespace orvanta {

namespace {
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
} // namespace

bool StoreIdentifier::IsValid(std::string_view id) {
    return !id.empty() && id.size() <= MaxLength && std::all_of(id.begin(), id.end(), [](char c) {
        return IsAlnum(c) || c == '.' || c == '_' || c == '-';
    });
}

std::string StoreIdentifier::PercentEncode(std::string_view text) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
            continue;
        }
        // Plain char may be signed, and a byte such as 0xC3 would then shift to a negative index
        // into Hex. As unsigned it splits into 0xC and 0x3 and comes out as %C3.
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += Hex[byte >> 4];
        out += Hex[byte & 0x0F];
    }
    return out;
}

std::string StoreIdentifier::ForLog(std::string_view text) {
    constexpr std::size_t Shown = 64;
    std::string out;
    for (const char c : text.substr(0, Shown))
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > Shown) out += "...";
    return out;
}

} // namespace orvanta
