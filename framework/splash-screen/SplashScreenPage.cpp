/*
 * Turns the base's fade values into the panel's alpha, and takes the picture off the background
 * before the base destroys the object.
 */
#include "framework/splash-screen/SplashScreenPage.h"

#include "engine/core/Scene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace orvanta {

void SplashScreenPage::Awake() {
    _panel = GetComponent<engine::UIPanel>();
    _fade = AnimationTick.Subscribe([this](float value) {
        if (engine::UIPanel* panel = _panel.Get()) panel->SetAlpha(value);
    });
}

void SplashScreenPage::FinalizeSpalsh() {
    if (engine::UITexture* background = Background.Get()) background->SetMainTexture(nullptr);
    // Comes last, since it destroys the object this page sits on.
    SplashScreenPageBase::FinalizeSpalsh();
}

} // namespace orvanta
