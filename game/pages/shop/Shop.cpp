/*
 * Tests whether an article let go belongs on this shelf and takes it over when asked; the position
 * used for the test is the one stored when the component was enabled.
 */
#include "game/pages/shop/Shop.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/pages/shop/ShopItem.h"

namespace game::shop {

void Shop::OnEnable() {
    const engine::Vector3 p = GetTransform().GetLocalPosition();
    _position = {p.x, p.y};
}

bool Shop::Check(engine::Vector2 position, ShopPage::ShopType type) const {
    return _position.x - ReachX < position.x && position.x < _position.x + ReachX &&
           _position.y - ReachY < position.y && position.y < _position.y + ReachY && type == Type;
}

// Parenting comes first: TargetPosition is shelf-local, and the zoom's starting scale is read
// under the new parent.
void Shop::Snap(ShopItem& item) {
    item.GetTransform().SetParent(&GetTransform(), true);
    // The article keeps its own angle however the shelf itself is turned.
    item.GetTransform().SetEulerAngles({0, 0, static_cast<float>(item.RotationZ)});
    item.SnapOnTargetPosition(item.TargetPosition, SnapSeconds, PlacedDepth, true, true, nullptr);
    item.Zoom(item.GetTransform().GetLocalScale().x, item.Scale, true, 5, orvanta::EasingMode::EaseIn);
}

} // namespace game::shop
