#pragma once

#include "game/pages/toys/ToysPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game {

// A toy of the toys page: its colour picks its box; it lands in the box turned by
// TargetRotation degrees.
class Toy : public ItemBase {
public:
    enum class ToyType { Car = 1, Doll = 2, Drum = 3, Ship = 4, Whirligig = 5 };

    ToysPage::Color Color = ToysPage::Color::Green;
    ToyType Type = ToyType::Car;
    int TargetRotation = 0;
};

} // namespace game
