/*
 * Moves each listed object between two positions according to the screen's width to height ratio.
 * Awake must record the default positions before UpdatePositions uses them.
 */
#include "framework/layout/ScreenRatioManager.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace orvanta {

void ScreenRatioManager::Awake() {
    for (MoveRule& rule : MoveRules)
        if (engine::Transform* t = rule.ObjectToMove.Get())
            rule.DefaultLocalPosition = t->GetLocalPosition();
    UpdatePositions();
}

void ScreenRatioManager::UpdatePositions() {
    const engine::Screen& screen = GetScene().GetScreen();
    // Guards both divisions below against a zero divisor.
    if (screen.Height() <= 0 || MaxScreenRatio <= DefaultScreenRatio) return;
    const float r = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // With the default limits, a ratio of 2.1075 gives 0.0575 / 0.115 = 0.5, halfway.
    const float t =
        std::clamp((r - DefaultScreenRatio) / (MaxScreenRatio - DefaultScreenRatio), 0.0f, 1.0f);
    // Starts from the stored default, not the current position, so repeated calls do not add up.
    for (const MoveRule& rule : MoveRules)
        if (engine::Transform* o = rule.ObjectToMove.Get())
            o->SetLocalPosition(rule.DefaultLocalPosition +
                                (rule.MaxLocalPosition - rule.DefaultLocalPosition) * t);
}

} // namespace orvanta
