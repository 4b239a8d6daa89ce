#pragma once

#include "game/pages/tower/TowerPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::tower {

// A loose figure: its shape and colour pick its hole, and its picture follows from both.
class Shape : public ItemBase {
public:
    static constexpr const char* SpritePrefix = "tower_figure_";

    TowerPage::ShapeType ShapeType = TowerPage::ShapeType::Square;
    TowerPage::ShapeColor ShapeColor = TowerPage::ShapeColor::Yellow;

    using ItemBase::Init;
    void Init(TowerPage::ShapeType type, TowerPage::ShapeColor color);
};

} // namespace game::tower
