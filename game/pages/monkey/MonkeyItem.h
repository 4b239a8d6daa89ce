#pragma once

#include "game/pages/monkey/MonkeyPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::monkey {

// An object for a monkey: its kind picks the monkey. Once taken it sits at TargetPosition on
// the monkey (on the monkey's moving bone when Movable), drawn at TargetDepth.
class MonkeyItem : public ItemBase {
public:
    int TargetDepth = 1;
    MonkeyPage::MonkeyType Type = MonkeyPage::MonkeyType::Dishes;
    bool Movable = false;
};

} // namespace game::monkey
