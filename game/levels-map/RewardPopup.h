#pragma once

#include "engine/core/Ref.h"
#include "game/levels-map/CustomImagePopup.h"

namespace engine {
class UISprite;
class UITexture;
} // namespace engine

namespace game {

// Shows a gift bought in the mascot shop: Plimo with the gift and a medal for how often it
// was bought.
class RewardPopup final : public CustomImagePopup {
public:
    static constexpr const char* BadgePrefix = "popup_Badges_";
    static constexpr const char* PlimoViewPath = "Art/Popups/RewardPopup/popup_plimo_";

    engine::Ref<engine::UISprite> Badge;
    engine::Ref<engine::UITexture> PlimoView;

    // The medal "popup_Badges_" + level.
    void SetLevelBadge(int level);
    // Plimo with gift index, loaded through the resource loader; a missing picture is logged
    // and the view keeps what it showed.
    void SetPlimoView(int index);
};

} // namespace game
