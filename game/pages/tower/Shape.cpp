/*
 * Stores a figure's shape and colour and builds its sprite name, colour value first: colour 1 with
 * shape 3 gives "tower_figure_1_3".
 */
#include "game/pages/tower/Shape.h"

#include "engine/ui/UISprite.h"

#include <string>

namespace game::tower {

void Shape::Init(TowerPage::ShapeType type, TowerPage::ShapeColor color) {
    ItemBase::Init();
    ShapeType = type;
    ShapeColor = color;
    if (View)
        View->SetSpriteName(SpritePrefix + std::to_string(static_cast<int>(color)) + "_" +
                            std::to_string(static_cast<int>(type)));
}

} // namespace game::tower
