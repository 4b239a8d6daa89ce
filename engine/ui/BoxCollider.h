#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// The touch area of an object for the toolkit's pointer dispatch: a box around centre in the
// object's local space. A disabled collider is never hit.
class BoxCollider : public Component {
public:
    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }
    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    // Size and centre of the widget on the same object (nothing happens without one).
    void ResizeToWidget();
    // Whether a world point falls inside the box, seen through the object's transform.
    bool Contains(Vector3 worldPoint) const;

private:
    Vector3 _size{100, 100, 0};
    Vector3 _center{};
};

} // namespace engine
