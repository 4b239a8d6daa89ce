#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// Checks on the identifiers and names that go into store addresses and activity calls, so
// that no catalogue entry or caller can change what an address does.
class StoreIdentifier {
public:
    static constexpr std::size_t MaxLength = 255;

    // A store identifier or package name: 1 to 255 letters, digits, '.', '_' or '-'.
    static bool IsValid(std::string_view id);
    // Every byte outside the unreserved set (letters, digits, "-._~") as %XX.
    static std::string PercentEncode(std::string_view text);
    // The text made safe for one log line: at most 64 characters, anything that is not
    // printable ASCII as '?'.
    static std::string ForLog(std::string_view text);
};

} // namespace orvanta
