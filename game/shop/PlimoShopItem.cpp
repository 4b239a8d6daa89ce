/*
 * Switches a shop gift between its priced and bought looks and plays its shake; a part that was
 * not wired up is skipped, while the Bought flag still changes.
 */
#include "game/shop/PlimoShopItem.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace game {

void PlimoShopItem::SetPrice(int price) {
    Bought = false;
    if (PriceContainer) PriceContainer->SetActive(true);
    if (PriceLabel) PriceLabel->SetText(std::to_string(price));
}

void PlimoShopItem::SetBought() {
    Bought = true;
    if (PriceContainer) PriceContainer->SetActive(false);
}

void PlimoShopItem::PlayShake() {
    if (Shake) Shake->Play(ShakeClip);
}

} // namespace game
