#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEventHandler.h"

namespace orvanta {

class StripItemBase;

struct DragEventArgs {
    engine::Vector3 DeltaPosition;
};
struct PressEventArgs {
    bool IsDown = false;
};

// One item of a strip: it reports the drags and presses the toolkit gives it, and its width.
class StripItemBase : public engine::Component, public engine::UIEventHandler {
public:
    engine::Event<StripItemBase*, const DragEventArgs&> DragEvent;
    engine::Event<StripItemBase*, const PressEventArgs&> PressEvent;

    virtual float Width() const = 0;
    virtual void OnDragEvent(engine::Vector3 deltaPosition) { DragEvent.Invoke(this, DragEventArgs{deltaPosition}); }
    virtual void OnPressEvent(bool isDown) { PressEvent.Invoke(this, PressEventArgs{isDown}); }
    void OnDrag(engine::Vector2 delta) override { OnDragEvent({delta.x, delta.y, 0}); }
    void OnPress(bool isDown) override { OnPressEvent(isDown); }
};

} // namespace orvanta
