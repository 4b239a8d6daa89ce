#pragma once

#include <string_view>

namespace engine {

// Reading numbers as the device writes them. The decimal separator is the device's ('.' by
// default); the other of '.' and ',' is taken as a group separator and skipped.
// Both throw std::invalid_argument (a number-format error) when the whole text is not a number.
struct NumberFormat {
    char decimalSeparator = '.';

    int ParseInt(std::string_view text) const;
    float ParseFloat(std::string_view text) const;
};

} // namespace engine
