#pragma once

#include "game/pages/angles/AnglesPage.h"
#include "game/sorting-core/ItemBase.h"

namespace game::angles {

// A school thing of the angles page: its kind picks its wave, the angle it is turned by
// picks its bird.
class BirdItem : public ItemBase {
public:
    static constexpr const char* SpritePrefix = "angles_accessory_";

    AnglesPage::Angle Angle = AnglesPage::Angle::Zero;
    AnglesPage::ItemType Type = AnglesPage::ItemType::Pencil;

    // Hidden, drawn as its kind and turned (about the screen axis) by its angle.
    void Init(AnglesPage::ItemType type, AnglesPage::Angle angle);
    // The box around the turned picture, so a finger on any part of it picks the thing and
    // the thing stays wholly on screen while carried.
    engine::Vector2 GetSize() const override;
};

} // namespace game::angles
