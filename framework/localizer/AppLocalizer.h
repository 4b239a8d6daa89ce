#pragma once

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

// Decides the game's language: the device's (DeviceLanguage, read from the desktop's locale
// by the program at start), or the one chosen in SelectedLanguage. A language the game does
// not ship (not in SupportedLanguages, when that is set) or a name that is no language falls
// back to English, said once in the log.
class AppLocalizer : public engine::Component {
public:
    static constexpr const char* DefaultLocalizationName = "Default";

    std::vector<engine::SystemLanguage> SupportedLanguages;
    bool SystemLanguage = true;
    std::string SelectedLanguage; // a language's name ("German"), or "Default"
    engine::SystemLanguage DeviceLanguage = engine::SystemLanguage::English;

    engine::SystemLanguage GetCurrentLanguage() const;
    bool IsDefaultValues() const { return !SystemLanguage && SelectedLanguage == DefaultLocalizationName; }

private:
    // The last decision and what it was made from, so the fallback is said once, not per query.
    struct Decision {
        bool system;
        std::string selected;
        engine::SystemLanguage device;
        std::vector<engine::SystemLanguage> supported;
        engine::SystemLanguage result;
    };
    mutable std::optional<Decision> _decision;
};

} // namespace orvanta
