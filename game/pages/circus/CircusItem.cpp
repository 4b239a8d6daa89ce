/*
 * Sends a placed item to its target while it grows to its final size, and gives its view the
 * target depth on arrival.
 */
#include "game/pages/circus/CircusItem.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace game::circus {

void CircusItem::SnapOnTargetPosition() {
    engine::Ref<CircusItem> self(this);
    // The Ref lets the callback notice that the item was destroyed on the way. Depth changes only
    // on landing, and listeners are told after it is set.
    ItemBase::SnapOnTargetPosition(TargetPosition, SnapSeconds, false, true, [self] {
        CircusItem* item = self.Get();
        if (!item || !item->View) return;
        item->View->SetDepth(item->TargetDepth);
        if (engine::UIPanel* panel = item->View->GetPanel()) panel->SetDirty();
        if (item->OnDepthChange) item->OnDepthChange();
    });
    if (IsMirrored()) {
        // Mirrored from the first frame, before the animation's first step.
        GetTransform().SetLocalScale({-PlacedFrom, PlacedFrom, 0});
        // The x scale stays negative from start to end, so the item never flips while growing.
        Zoom(engine::Vector3{-PlacedFrom, PlacedFrom, 0}, engine::Vector3{TargetScale.x, TargetScale.y, 0},
             MirroredGrowSeconds, nullptr);
    } else {
        Zoom(PlacedFrom, TargetScale.x, true, 2, orvanta::EasingMode::EaseIn);
    }
    GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(RotationZ)});
}

} // namespace game::circus
