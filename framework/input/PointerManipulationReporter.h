#pragma once

#include "engine/core/Ref.h"
#include "framework/input/PointerManipulationReporterBase.h"

namespace engine {
class UIPanel;
class Transform;
} // namespace engine

namespace orvanta {

// Reports the pointers inside the clip rectangle of the nearest clipping toolkit panel.
// One panel unit counts as one screen pixel, with the panel's parent centred on the screen.
class PointerManipulationReporter final : public PointerManipulationReporterBase {
protected:
    void Start() override;
    bool IsPointInner(engine::Vector3 point) const override;

private:
    engine::Ref<engine::UIPanel> _uiPanel;
    engine::Ref<engine::Transform> _panelTransform; // set only when the panel clips
};

} // namespace orvanta
