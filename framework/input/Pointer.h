#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/input/PointerActionEnum.h"

namespace orvanta {

// One pointer's state in one frame: finger id (-1 for the mouse), what happened, the screen
// position in pixels (origin lower-left, y up) and the movement since the last report.
class Pointer {
public:
    Pointer(int id, PointerActionEnum action, engine::Vector3 position, engine::Vector2 delta)
        : _action(action), _id(id), _position(position), _delta(delta) {}

    PointerActionEnum Action() const { return _action; }
    int Id() const { return _id; }
    engine::Vector3 Position() const { return _position; }
    engine::Vector2 Delta() const { return _delta; }

private:
    PointerActionEnum _action;
    int _id;
    engine::Vector3 _position;
    engine::Vector2 _delta;
};

} // namespace orvanta
