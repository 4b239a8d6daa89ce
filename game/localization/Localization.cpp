/*
 * Answers which language the pictures use, what suffix their names get and how they are scaled,
 * asking the running application each time and keeping nothing, with a fallback for each answer
 * when there is none.
 */
#include "game/localization/Localization.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/localizer/AppLocalizer.h"
#include "framework/resources-loader/GraphicCoefficient.h"
#include "game/application/Application.h"

#include <stdexcept>

namespace game {

engine::SystemLanguage Localization::CurrentLanguage() {
    Application* app = Application::Get();
    const auto* localizer = app ? app->GetSceneObject().GetComponent<orvanta::AppLocalizer>() : nullptr;
    return localizer ? localizer->GetCurrentLanguage() : engine::SystemLanguage::English;
}

std::string Localization::Suffix() {
    Application* app = Application::Get();
    // The prefix decides only the suffix ("fr" gives "_fr"); whether names are localized at all
    // still depends on CurrentLanguage.
    if (app && !app->LanguagePrefix.empty()) return "_" + app->LanguagePrefix;
    return "_" + std::string(engine::LanguageCode(CurrentLanguage()));
}

float Localization::Coefficient(const engine::Component& asker) {
    Application* app = Application::Get();
    if (!app || !app->Assets) return 1;
    // Only an unreadable coefficient text is handled here; other exceptions pass to the caller.
    try {
        return orvanta::GraphicCoefficient::GetCoefficient(*app->Assets, asker.GetScene().GetLog());
    } catch (const std::invalid_argument& e) {
        asker.GetScene().GetLog().Warning(std::string(e.what()) + "; pictures keep their size", asker.GetName());
        return 1;
    }
}

} // namespace game
