#pragma once

#include "game/pages/submarine/SubmarinePage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::submarine {

// A loose shape: its kind and size, set by its template, pick its hole.
class Shape : public ItemBase {
public:
    static constexpr const char* SpritePrefix = "submarine_shape_";

    SubmarinePage::ShapeType ShapeType = SubmarinePage::ShapeType::BigCircle;
};

} // namespace game::submarine
