#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class ClipPlayer;
class SceneObject;
class UILabel;
} // namespace engine

namespace orvanta {
class UIButtonSimple;
}

namespace game {

// One gift in the mascot shop: its picture, its tap area and its price tag.
class PlimoShopItem final : public engine::Component {
public:
    static constexpr const char* ShakeClip = "shop_gift_shake";

    engine::Ref<engine::SceneObject> PriceContainer;
    engine::Ref<engine::UILabel> PriceLabel;
    engine::Ref<orvanta::UIButtonSimple> Button;
    // Shakes the gift when the child cannot afford it yet.
    engine::Ref<engine::ClipPlayer> Shake;
    std::string ItemName;
    bool Bought = false;

    void SetPrice(int price);
    void SetBought();
    void PlayShake();
};

} // namespace game
