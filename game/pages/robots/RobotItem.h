#pragma once

#include "game/sorting-core/ItemBase.h"

namespace game {

// A part for one robot of the robots page: a hat, glasses, trousers or tools, drawn in its
// robot's colour. It belongs to the robot with its RobotNumber.
class RobotItem : public ItemBase {
public:
    enum class ItemType { Hat = 1, Glasses = 2, Pants = 3, Tools = 4 };

    ItemType Type = ItemType::Hat;
    int RobotNumber = 1;
};

} // namespace game
