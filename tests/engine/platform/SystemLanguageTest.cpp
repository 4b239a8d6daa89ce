/*
 * Checks how the user's language is found from locale variables, and how languages map to names
 * and codes. LanguageFromEnvironment takes the environment as a lookup function, so a table of
 * small maps stands in for the process environment and the tests neither read nor change the real
 * one. The second test turns languages into names and codes and expects to get the same languages
 * back.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using engine::SystemLanguage;

TEST(SystemLanguage, TheDesktopsLanguageComesFromItsLocaleVariablesInOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        SystemLanguage expected;
    };
    // Region, encoding and modifier do not matter: de_AT@euro gives German. An empty variable
    // counts as unset, so an empty LC_ALL falls through to LANG. LANG=C means English and switches
    // LANGUAGE off, yet LANGUAGE works when it is the sole variable. LANGUAGE is a colon-separated
    // list whose first known entry wins: xx:es gives Spanish. A locale that is set but not known
    // gives Unknown, not English.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
        {{{"LANG", "fr_CA"}}, SystemLanguage::French},
        {{{"LANG", "pt_BR"}}, SystemLanguage::Portuguese},
        {{{"LANG", "es-MX"}}, SystemLanguage::Spanish},
        {{{"LANG", "de_AT@euro"}}, SystemLanguage::German},
        {{{"LANG", "C"}}, SystemLanguage::English},
        {{{"LANG", "POSIX"}}, SystemLanguage::English},
        {{{"LANG", "C.UTF-8"}}, SystemLanguage::English},
        {{{"LANG", ""}}, SystemLanguage::English},
        {{}, SystemLanguage::English},
        {{{"LANG", "xx_YY.UTF-8"}}, SystemLanguage::Unknown},
        {{{"LANG", "nb_NO.UTF-8"}}, SystemLanguage::Norwegian},
        // LC_ALL over LC_MESSAGES over LANG; LANGUAGE before them all
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "pt_PT"}}, SystemLanguage::Portuguese},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "pt_PT"}, {"LC_ALL", "es_ES"}}, SystemLanguage::Spanish},
        {{{"LANG", "de_DE"}, {"LC_ALL", "C"}}, SystemLanguage::English},
        {{{"LANG", "de_DE"}, {"LC_ALL", ""}}, SystemLanguage::German},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, SystemLanguage::English},
        {{{"LANGUAGE", "fr"}}, SystemLanguage::French},
        {{{"LANG", "de_DE"}, {"LANGUAGE", "fr_FR:de"}}, SystemLanguage::French},
        {{{"LANG", "de_DE"}, {"LANGUAGE", "xx:es"}}, SystemLanguage::Spanish},
        {{{"LANG", "de_DE"}, {"LANGUAGE", ""}}, SystemLanguage::German},
        {{{"LANGUAGE", "xx"}}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& [k, v] : c.env)
            trace += k + "=" + v + " ";
        SCOPED_TRACE(trace);
        const auto getenv = [&](const char* name) -> const char* {
            // Like the C getenv, this returns nullptr for a missing name but an empty string for
            // an empty value, so the table can test both. The pointer stays valid because the map
            // outlives the call.
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(engine::LanguageFromEnvironment(getenv), c.expected);
    }
}

TEST(SystemLanguage, NamesAndCodesGoBothWays) {
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French, SystemLanguage::Spanish,
          SystemLanguage::Portuguese, SystemLanguage::Ukrainian}) {
        const auto name = engine::LanguageName(language);
        EXPECT_EQ(engine::ParseLanguageName(name), language) << name;
        EXPECT_EQ(engine::LanguageOfLocale(engine::LanguageCode(language)), language) << name;
    }
    EXPECT_EQ(engine::LanguageCode(SystemLanguage::German), "de");
    // Names are matched with their case, and an empty name is no language.
    EXPECT_FALSE(engine::ParseLanguageName("german"));
    EXPECT_FALSE(engine::ParseLanguageName(""));
}

} // namespace
