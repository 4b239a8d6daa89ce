#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The languages a device may be set to, named as the platform names them ("German").
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
};

// "German" for German; "Unknown" for Unknown.
std::string_view LanguageName(SystemLanguage language);
// The language of that exact name, if it is one.
std::optional<SystemLanguage> ParseLanguageName(std::string_view name);
// The two-letter code ("de"); empty for Unknown.
std::string_view LanguageCode(SystemLanguage language);
// The language of a locale or language code: "de", "de_DE.UTF-8", "pt-BR", "fr_CA@euro"
// (Unknown for a code of no language we know; nothing for "C", "POSIX" or an empty text,
// which name no language).
std::optional<SystemLanguage> LanguageOfLocale(std::string_view locale);
// The desktop's language from its locale settings, read through `getenv`: LANGUAGE (a list:
// its first known entry) unless the locale is plain "C" or "POSIX", else the locale (the first
// of LC_ALL, LC_MESSAGES and LANG that is set); English when none names a language.
SystemLanguage LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

} // namespace engine
