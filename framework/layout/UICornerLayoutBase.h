#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "framework/layout/BoxColliderExtension.h"
#include "framework/layout/Position.h"

namespace orvanta {

// Places its widget in a screen corner at a size proportional to the screen: at start, again
// when the screen is resized, and every frame unless RunOnlyOnce.
class UICornerLayoutBase : public engine::Component {
public:
    Position PositionLayout = Position::LeftBottom;
    engine::Vector2 DefaultMarginSize{10, 10}; // before scaling
    BoxColliderExtension ColliderExtensionMode = BoxColliderExtension::None;
    float BoxColliderExtensionPart = 0.1f; // per side, for Equally
    bool RunOnlyOnce = true;

    virtual void Redraw() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { _screenResized.Release(); }
    void Start() override { Redraw(); }
    void Update() override {
        if (!RunOnlyOnce) Redraw();
    }

private:
    engine::Subscription _screenResized;
};

} // namespace orvanta
