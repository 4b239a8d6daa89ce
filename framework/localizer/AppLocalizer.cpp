/*
 * Resolves the language from the public settings and keeps the result with a copy of the settings
 * it came from. Both kinds of failure meet in the fallback text, and a non-empty text is what
 * switches the result to English and logs.
 */
#include "framework/localizer/AppLocalizer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace orvanta {

using Language = engine::SystemLanguage;

Language AppLocalizer::GetCurrentLanguage() const {
    // The settings are plain public fields that can change unnoticed, so they are compared by
    // value; a difference decides afresh and may log again.
    if (_decision && _decision->system == SystemLanguage && _decision->selected == SelectedLanguage &&
        _decision->device == DeviceLanguage && _decision->supported == SupportedLanguages)
        return _decision->result;
    Language language = Language::English;
    std::string fallback;
    if (SystemLanguage) {
        language = DeviceLanguage;
    } else if (IsDefaultValues()) {
        language = Language::English;
    } else if (const auto parsed = engine::ParseLanguageName(SelectedLanguage)) {
        language = *parsed;
    } else {
        fallback = "\"" + SelectedLanguage.substr(0, 40) + "\" is no language";
    }
    // English skips the list check because it is the fallback itself; an empty list accepts every
    // language.
    if (fallback.empty() && language != Language::English && !SupportedLanguages.empty() &&
        std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) == SupportedLanguages.end())
        fallback = std::string(engine::LanguageName(language)) + " is not among the game's languages";
    if (!fallback.empty()) {
        language = Language::English;
        GetScene().GetLog().Info("Language: " + fallback + "; the game is in English", GetName());
    }
    _decision = Decision{SystemLanguage, SelectedLanguage, DeviceLanguage, SupportedLanguages, language};
    return language;
}

} // namespace orvanta
