#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/splash-screen/SplashScreenPageBase.h"

namespace engine {
class UIPanel;
class UITexture;
} // namespace engine

namespace orvanta {

// The toolkit flavour: the fade is its panel's alpha; the background picture is let go when
// the splash ends.
class SplashScreenPage : public SplashScreenPageBase {
public:
    engine::Ref<engine::UITexture> Background;
    engine::Ref<engine::UITexture> LoadingTexture;

    void FinalizeSpalsh() override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::UIPanel> _panel;
    engine::Subscription _fade;
};

} // namespace orvanta
