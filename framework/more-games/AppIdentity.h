#pragma once

#include <string>

namespace orvanta {

// Which app this is and which store build it was made for: the application's ShortName and
// BuildName settings.
struct AppIdentity {
    std::string ShortName;
    std::string BuildName;
};

} // namespace orvanta
