// The game's language through the real executable: the desktop's locale variables or
// --language, said in the log, and the child-lock balloon's word drawn in it.
#include "tests/e2e/GameProcess.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using e2e::CountOf;

// Only the given locale variables are set in the game's environment.
e2e::RunSettings Locale(std::vector<std::pair<std::string, std::string>> set) {
    e2e::RunSettings settings;
    // StartGame only adds to the environment the child inherits, so a variable missing from `set`
    // is passed as empty instead of being skipped. Otherwise the locale of the machine running the
    // tests would reach the game.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value;
        // There is no break, so the last of two equal names wins.
        for (const auto& [k, v] : set)
            if (k == name) value = v;
        settings.env.emplace_back(name, value);
    }
    return settings;
}

TEST(LanguageExe, TheLanguageComesFromTheDesktopOrTheFlagAndFallsBackToEnglishSayingSo) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> env;
        const char* flag; // --language, or nullptr
        const char* language;
        const char* said; // the fallback's line, or nullptr
    };
    // The rows cover region and encoding suffixes, LANGUAGE going before LANG, the neutral
    // locales, and the flag going before the desktop: fr_FR with "de" expects German. The neutral
    // locales expect English without a fallback line, while an unsupported language expects
    // English and the line that says so.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, nullptr, "German", nullptr},
        {{{"LANG", "fr_CA"}}, nullptr, "French", nullptr},
        {{{"LANG", "pt_BR"}}, nullptr, "Portuguese", nullptr},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es"}}, nullptr, "Spanish", nullptr},
        {{{"LANG", "C"}}, nullptr, "English", nullptr},
        {{{"LANG", "POSIX"}}, nullptr, "English", nullptr},
        {{}, nullptr, "English", nullptr},
        {{{"LANG", "it_IT.UTF-8"}}, nullptr, "English", "Italian is not among the game's languages"},
        {{{"LANG", "xx_YY"}}, nullptr, "English", "Unknown is not among the game's languages"},
        {{{"LANG", "fr_FR"}}, "de", "German", nullptr},
        {{}, "zz", "English", "\"zz\" is no language"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(n));
        // The counter moves on here, so the first case uses language0.log with language1.db. Each
        // case still gets its own log and its own options.
        const std::string log = e2e::TempPath("language" + std::to_string(n++) + ".log");
        std::remove(log.c_str());
        const std::string prefs = e2e::TempPath("language" + std::to_string(n) + ".db");
        std::remove(prefs.c_str());
        std::vector<std::string> args{"--headless", "--size", "640x480", "--frames", "2", "--prefs", prefs,
                                      "--log", log};
        if (c.flag) args.insert(args.end(), {"--language", c.flag});
        const e2e::GameRun run = e2e::RunGame(args, Locale(c.env));
        // A failed run ends the whole test here, and the remaining cases are not tried.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = e2e::ReadFile(log);
        // The line break makes the name match to its end, so a longer name that begins the same
        // does not pass.
        EXPECT_NE(text.find(std::string("Language: ") + c.language + "\n"), std::string::npos) << text;
        if (c.said) {
            EXPECT_EQ(CountOf(text, c.said), 1u) << text;
        }
        // Falling back to English may be logged, but not as an error.
        EXPECT_EQ(CountOf(text, "[error]"), 0u) << text;
    }
}

TEST(LanguageExe, TheChildLockBalloonShowsItsWordInTheDesktopsLanguage) {
    // One second into a hold of the rate button (upper right at 1920x1080).
    const std::string script = e2e::TempPath("language_hold.txt");
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // No "finger up" follows, so the hold still lasts when the screenshot is taken.
    std::fputs("at 3.5 finger down 0 1814 974\n", f);
    std::fclose(f);
    // Runs the game once and returns the bytes of its screenshot. Comparing bytes works only when
    // nothing but the language differs, hence the fixed seed, size and frame count and the fresh
    // options for each shot.
    auto shot = [&](const std::string& name, const e2e::RunSettings& settings, std::vector<std::string> extra = {}) {
        const std::string png = e2e::TempPath("language_" + name + ".png");
        const std::string prefs = e2e::TempPath("language_" + name + ".db");
        // A picture left under this name must not be read as the result of a run that wrote none.
        std::remove(png.c_str());
        std::remove(prefs.c_str());
        std::vector<std::string> args{"--headless", "--size", "1920x1080", "--seed", "1", "--frames", "271",
                                      "--prefs", prefs, "--script", script, "--screenshot", png};
        args.insert(args.end(), extra.begin(), extra.end());
        const e2e::GameRun run = e2e::RunGame(args, settings);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return e2e::ReadFile(png);
    };
    const std::string german = shot("de", Locale({{"LANG", "de_DE.UTF-8"}}));
    // With the locale variables empty, the flag alone chooses German.
    const std::string flag = shot("flag", Locale({}), {"--language", "de"});
    const std::string english = shot("c", Locale({{"LANG", "C"}}));
    const std::string french = shot("fr", Locale({{"LANG", "fr_FR.UTF-8"}}));
    // Two unreadable pictures would both be empty and compare as equal, so this comes first.
    ASSERT_FALSE(german.empty());
    EXPECT_EQ(german, flag) << "the desktop's German and --language de draw the same";
    EXPECT_NE(german, english) << "the German word is not the English one";
    EXPECT_NE(french, english);
    EXPECT_NE(french, german);
}

} // namespace
