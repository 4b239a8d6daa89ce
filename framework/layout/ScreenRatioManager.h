#pragma once

#include "engine/core/Component.h"
#include "framework/layout/MoveRule.h"

#include <vector>

namespace orvanta {

// Slides objects on very wide screens: up to DefaultScreenRatio nothing moves, from
// MaxScreenRatio on each object sits at its maximum position, in between it is interpolated.
class ScreenRatioManager : public engine::Component {
public:
    float DefaultScreenRatio = 2.05f;
    float MaxScreenRatio = 2.165f;
    std::vector<MoveRule> MoveRules;

    void UpdatePositions();

protected:
    void Awake() override;
};

} // namespace orvanta
