#pragma once

#include "engine/platform/SystemLanguage.h"

#include <string>

namespace engine {
class Component;
}

namespace game {

// What the picture localizers share: the current language (the application's AppLocalizer;
// English without one) and the localized form of a name, name + "_" + suffix. The suffix is the
// application's LanguagePrefix where a build sets one, else the current language's code, so one
// build carries every language ("title_de" on a German desktop).
class Localization {
public:
    static engine::SystemLanguage CurrentLanguage();
    static bool IsLocalized() { return CurrentLanguage() != engine::SystemLanguage::English; }
    static std::string Suffix();
    static std::string Localized(const std::string& name) { return name + Suffix(); }
    // The scale coefficient of the build (1 with one log line when its text cannot be read).
    static float Coefficient(const engine::Component& asker);
};

} // namespace game
