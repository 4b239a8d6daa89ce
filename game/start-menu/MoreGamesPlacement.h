#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class Transform;
} // namespace engine

namespace orvanta {
class Scaler;
} // namespace orvanta

namespace game {

// Keeps the open more-games panel off a character: at the right edge of a narrow screen (4:3,
// 16:10) the panel would lie over the hippo's face, so the column it slides in rises just
// enough to clear it, never into the corner above (the rate button). Wide screens keep it
// centred. Laid out at start and whenever the screen changes size.
class MoreGamesPlacement final : public engine::Component {
public:
    engine::Ref<orvanta::Scaler> Scaler;   // the right side's: the panel's layout units
    engine::Ref<engine::Transform> Column; // moved up; the panel slides sideways inside it
    float PanelWidth = 235;                // from the right edge, when open
    float PanelHalfHeight = 360;
    engine::Rect Clear{};    // kept free, in the page's layout units (origin at the centre)
    float Gap = 15;          // between the panel and Clear
    float CornerZone = 215;  // kept free below the screen's top edge

    void Place();

protected:
    void Start() override { Place(); }
    void OnEnable() override;
    void OnDisable() override { _resized.Release(); }

private:
    engine::Subscription _resized;
};

} // namespace game
