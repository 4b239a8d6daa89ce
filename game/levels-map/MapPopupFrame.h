#pragma once

#include <memory>

namespace engine {
class Atlas;
class SceneObject;
class UISprite;
} // namespace engine

namespace game {

class CustomImagePopup;
struct SceneArt;

// What the map's popups (hats, reward) share: a still grey veil that takes the touches behind
// the popup, the pale-sky card scaled to fit the screen (1400 x 1040 of the 2560 x 1536 design
// canvas), and the cancel cross at the card's top right.
class MapPopupFrame {
public:
    static constexpr int PopUpDepth = 50; // above the pages, below the loading screen and splash
    static constexpr const char* Atlas = "Art/Popups/MapPopups";

    // Fills the popup's veil, card, scaler and cancel button; answers the card.
    static engine::UISprite& Build(engine::SceneObject& root, CustomImagePopup& popup,
                                   const SceneArt& art, const std::shared_ptr<engine::Atlas>& atlas);
};

} // namespace game
