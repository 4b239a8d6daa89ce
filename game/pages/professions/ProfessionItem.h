#pragma once

#include "game/pages/professions/ProfessionsPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::professions {

// A tool or garment of a trade: its trade picks its worker, and Type says where the worker
// takes it (on the head, into the hand, or beside). It lands drawn at TargetDepth among the
// worker's things.
class ProfessionItem : public ItemBase {
public:
    enum class PlaceType { None = 0, Head = 1, Hand = 2 };

    ProfessionsPage::Profession Profession = ProfessionsPage::Profession::Building;
    int TargetDepth = 1;
    PlaceType Type = PlaceType::None;
};

} // namespace game::professions
