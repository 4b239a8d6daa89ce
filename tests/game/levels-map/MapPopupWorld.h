#pragma once

#include "engine/core/Prefab.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "tests/game/support/GameWorld.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <memory>
#include <string>

namespace game {
class HatsPopup;
class RewardPopup;
} // namespace game

namespace mappopuptest {

// A headless game application on a 1920 x 1080 screen with a UI camera and one page, over
// short synthetic sounds, with bare templates of the map's popups: a veil, a 1000 x 800 card
// scaled by a Scaler (0.703 on this screen), a cancel button at the card's top right, and for
// the hats popup a small skeleton (box, Plimo, hat slot; skins "default" and "1".."15";
// "new_hat_box_idle" 1 s, "new_hat" 1.5 s, "new_hat_idle" 2 s) above a progress bar with
// two labels and a 0.4 s clip.
struct MapPopupWorld : gametest::GameWorld {
    orvanta::PageBase* page = nullptr;
    std::shared_ptr<engine::Prefab> hatsTemplate;
    std::shared_ptr<engine::Prefab> rewardTemplate;

    // The card's full scale on this screen: min(1920 / 2560, 1080 / 1536).
    static constexpr float CardScale = 1080.0f / 1536.0f;

    MapPopupWorld();

    // The popup made on the page as the map makes it, its cancel button going back.
    game::HatsPopup& OpenHats();
    game::RewardPopup& OpenReward();
    game::OptionsProvider& Options() { return *app->AppOptions; }
    // The skeleton's tap area on the screen (pixels), once the card has popped in.
    static constexpr engine::Vector2 BoxOnScreen{960, 575};
};

} // namespace mappopuptest
