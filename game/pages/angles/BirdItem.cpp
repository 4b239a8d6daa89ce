/*
 * Dresses a thing as its kind, turns it by its angle and reports the size of the box around the
 * turned picture.
 */
#include "game/pages/angles/BirdItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game::angles {

void BirdItem::Init(AnglesPage::ItemType type, AnglesPage::Angle angle) {
    ItemBase::Init();
    Type = type;
    Angle = angle;
    if (View) {
        View->SetSpriteName(SpritePrefix + std::to_string(static_cast<int>(type)));
        View->MakePixelPerfect(); // the kinds differ in size
    }
    // Only z is replaced; the template's x and y turns stay.
    engine::Vector3 euler = GetTransform().GetLocalEulerAngles();
    euler.z = static_cast<float>(static_cast<int>(angle));
    GetTransform().SetLocalEulerAngles(euler);
}

engine::Vector2 BirdItem::GetSize() const {
    const engine::Vector2 size = ItemBase::GetSize();
    const double turn = static_cast<int>(Angle) * std::numbers::pi / 180;
    const auto c = static_cast<float>(std::abs(std::cos(turn)));
    const auto s = static_cast<float>(std::abs(std::sin(turn)));
    // A 200 by 40 picture gives 40 by 200 at 90 degrees and about 170 by 170 at 45 or -45.
    return {size.x * c + size.y * s, size.x * s + size.y * c};
}

} // namespace game::angles
