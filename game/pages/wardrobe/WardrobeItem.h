#pragma once

#include "game/sorting-core/ItemBase.h"

namespace game {

// A piece of clothing of the wardrobe page: its kind picks the spots it may go to.
class WardrobeItem : public ItemBase {
public:
    enum class Name { Cap = 0, Jacket = 1, Shorts = 2, Shoes = 3 };
    static constexpr int KindsCount = 4;

    Name ItemName = Name::Cap;
};

} // namespace game
