#pragma once

#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

// A progress bar the pointer sets: pressing or dragging on its collider moves the value to
// the pointer's place along the bar.
class UISlider : public UIProgressBar, public UIEventHandler {
public:
    void OnPress(bool isDown) override;
    void OnDrag(Vector2 delta) override;

private:
    void SetFromPointer();
};

} // namespace engine
