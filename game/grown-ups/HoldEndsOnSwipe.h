#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace orvanta {
class UIButtonLockable;
}

namespace game {

// On an app icon of a strip the icon moves with the finger, so the finger never slides off it:
// a swipe past a few pixels ends the icon's hold as sliding off a button would.
class HoldEndsOnSwipe final : public engine::Component, public engine::UIEventHandler {
public:
    static constexpr float SwipePixels = 24;

    engine::Ref<orvanta::UIButtonLockable> Button;

    void OnPress(bool isDown) override;
    void OnDrag(engine::Vector2 delta) override;

private:
    float _travel = 0;
    bool _ended = false;
};

} // namespace game
