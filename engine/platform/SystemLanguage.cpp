/*
 * Maps languages to names and two-letter codes through one table, and works out the desktop's
 * language from locale settings. LanguageFromEnvironment picks a locale and a preference list, and
 * passes each text to LanguageOfLocale, which cuts it to its code and looks that up. No value
 * means no language was named, while Unknown means one was named that the table lacks; the
 * fallbacks depend on that difference.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace engine {

namespace {
struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};
// Unknown must stay first, because Find falls back to the front entry. The views point at string
// literals, so names and codes handed out stay valid for the whole run.
constexpr std::array<Entry, 25> Languages{{
    {SystemLanguage::Unknown, "Unknown", ""},       {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Chinese, "Chinese", "zh"},     {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},       {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},     {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},       {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},         {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"}, {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},   {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Norwegian, "Norwegian", "no"}, {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"}, {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},     {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},     {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
}};
// Codes that name a language we know under another code.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 3> Aliases{{
    {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian}, {"iw", SystemLanguage::Hebrew}}};

const Entry& Find(SystemLanguage language) {
    for (const Entry& e : Languages)
        if (e.language == language) return e;
    return Languages.front();
}
} // namespace

std::string_view LanguageName(SystemLanguage language) { return Find(language).name; }

std::string_view LanguageCode(SystemLanguage language) { return Find(language).code; }

// The match is exact and case-sensitive: "German" is found and "german" is not. "Unknown" is
// itself a name in the table and parses to Unknown.
std::optional<SystemLanguage> ParseLanguageName(std::string_view name) {
    for (const Entry& e : Languages)
        if (e.name == name) return e.language;
    return std::nullopt;
}

std::optional<SystemLanguage> LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-territory
    const std::size_t end = locale.find_first_of("_-.@");
    // With no separator, end is npos and the whole text is the code. "pt-BR" becomes "pt", and
    // "C.UTF-8" becomes "c", so it counts as plain C too.
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    if (code.empty() || code == "c" || code == "posix") return std::nullopt;
    for (const Entry& e : Languages)
        if (!e.code.empty() && e.code == code) return e.language;
    // "nb_NO" is cut to "nb", which is not in the table, and becomes Norwegian here.
    for (const auto& [alias, language] : Aliases)
        if (alias == code) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    // The locale: the first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library takes it.
    std::string_view locale;
    // A variable set to an empty text counts as not set, and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const std::optional<SystemLanguage> fromLocale = LanguageOfLocale(locale);
    const bool plainC = !locale.empty() && !fromLocale; // "C" or "POSIX": no language asked for
    // LANGUAGE is a list of preferences ("fr_CA:fr:en") over the locale, unless that is plain C;
    // its first entry we know counts.
    const char* list = getenv("LANGUAGE");
    if (list && *list && !plainC) {
        std::string_view rest(list);
        std::optional<SystemLanguage> first;
        // For "xx:fr:en", "xx" is remembered as Unknown and "fr" then returns French. Empty
        // entries and "C" name no language and are passed over.
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const auto language = LanguageOfLocale(rest.substr(0, colon));
            if (language && *language != SystemLanguage::Unknown) return *language;
            if (language && !first) first = language;
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
        // Reached when the list named languages but none from the table; the result is then
        // Unknown, and the locale is not consulted.
        if (first) return *first;
    }
    // A locale with an unlisted code stays Unknown; English stands in when no language was named.
    return fromLocale.value_or(SystemLanguage::English);
}

} // namespace engine
