#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/tower/TowerPage.h"

namespace engine {
class UISprite;
} // namespace engine

namespace game::tower {

// One hole of the tower. Holes sit in the tower's frame, which lies ShiftX to the left of the
// figures' frame.
class TowerShape : public engine::Component {
public:
    static constexpr float ShiftX = 400;
    static constexpr const char* SpritePrefix = "tower_shape_";

    engine::Ref<engine::UISprite> View;
    TowerPage::ShapeType Shape = TowerPage::ShapeType::Square;
    TowerPage::ShapeColor Color = TowerPage::ShapeColor::Yellow;

    // The hole's centre in the figures' frame.
    engine::Vector2 GetCenterPosition() const;
};

} // namespace game::tower
