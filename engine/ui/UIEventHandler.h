#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// What the toolkit's pointer dispatch calls on the components of the object whose collider
// was hit. A component takes part by also deriving from this.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    // true when a pointer went down on it, false when that pointer was released (anywhere).
    virtual void OnPress(bool /*isDown*/) {}
    // Released over the object it went down on.
    virtual void OnClick() {}
    // Movement of the pointer that pressed it, in screen pixels since the last frame.
    virtual void OnDrag(Vector2 /*delta*/) {}
    // The pressing pointer left the object while held; OnDragOver when it came back.
    virtual void OnDragOut() {}
    virtual void OnDragOver() {}
    // The mouse (not a finger) entered (true) or left (false) the object.
    virtual void OnHover(bool /*isOver*/) {}
};

} // namespace engine
