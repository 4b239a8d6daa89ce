#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/pages/shop/ShopPage.h"

namespace game::shop {

class ShopItem;

// One shelf of the shop: it takes the articles of its kind let go near it.
class Shop : public engine::Component {
public:
    static constexpr float ReachX = 250;
    static constexpr float ReachY = 200;
    static constexpr float SnapSeconds = 0.5f;
    // Placed goods stand in front of the shelf and behind the goods still waiting.
    static constexpr int PlacedDepth = 1;

    ShopPage::ShopType Type = ShopPage::ShopType::Tool;

    // Whether an article of `type` let go at `position` (the articles' frame) belongs here;
    // the reach is strict on every side.
    bool Check(engine::Vector2 position, ShopPage::ShopType type) const;
    // Puts the article onto the shelf at its own place, angle and size.
    void Snap(ShopItem& item);
    engine::Vector2 GetPosition() const { return _position; }

protected:
    void OnEnable() override;

private:
    engine::Vector2 _position{};
};

} // namespace game::shop
