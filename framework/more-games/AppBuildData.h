#pragma once

#include <string>
#include <vector>

namespace orvanta {

// One app's data for one build (or its defaults); every field is empty unless the catalogue
// gives it.
struct AppBuildData {
    std::string Id;                       // the app's identifier in the build's store
    std::string Name;                     // display name
    std::string Icon;                     // icon sprite name
    std::string RedirectId;               // used instead of Id when set
    std::vector<std::string> RelatedApps; // short names
    std::vector<std::string> OtherApps;   // short names
    std::vector<std::string> Promo;
    std::vector<std::string> Languages;
};

} // namespace orvanta
