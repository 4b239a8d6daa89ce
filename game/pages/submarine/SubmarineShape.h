#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/pages/submarine/SubmarinePage.h"

namespace engine {
class UISprite;
} // namespace engine

namespace game::submarine {

// One hole in the hull. Holes sit in the submarine's frame, which lies ShiftX to the left of
// the shapes' frame.
class SubmarineShape : public engine::Component {
public:
    static constexpr float ShiftX = 350;
    static constexpr const char* SpritePrefix = "submarine_hole_";

    engine::Ref<engine::UISprite> View;
    SubmarinePage::ShapeType Shape = SubmarinePage::ShapeType::BigCircle;

    // The hole's centre in the shapes' frame.
    engine::Vector2 GetCenterPosition() const;
};

} // namespace game::submarine
