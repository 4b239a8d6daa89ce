#pragma once

#include "game/pages/shop/ShopPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::shop {

// An article of the shop: its kind picks its shelf; once there it stands at TargetPosition
// (shelf-local), at Scale and turned by RotationZ degrees.
class ShopItem : public ItemBase {
public:
    ShopPage::ShopType Type = ShopPage::ShopType::Tool;
    float Scale = 1;
    int RotationZ = 0;
};

} // namespace game::shop
