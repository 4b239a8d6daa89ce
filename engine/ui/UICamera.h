#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace engine {

class BoxCollider;
class SceneObject;
class UIEventHandler;

// Turns this frame's touches and mouse into toolkit events, in the scene's pointer phase.
// Every finger and the mouse (id -1) is its own pointer. A press goes to the topmost hit
// collider (the one whose widget draws last; colliders outside a clipping panel's region are
// not hit); drags, the release and drag-out go to the pressed object; a click only when the
// pointer is released over the object it pressed. The mouse also hovers.
class UICamera : public Component {
public:
    static constexpr int MousePointerId = -1;

    // The object whose collider is topmost at a world point, or null.
    SceneObject* Raycast(Vector2 worldPoint) const;
    // World position and id of the pointer whose event is being delivered (or was last).
    Vector2 GetLastPointerPosition() const { return _lastPosition; }
    int GetCurrentPointerId() const { return _currentPointer; }
    SceneObject* GetHoveredObject() const { return _hovered.Get(); }

    // The pointer phase's work.
    void Dispatch();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        int id = 0;
        Ref<SceneObject> pressed;
        Vector2 last{};
        bool held = false;
        bool over = false;
        bool seen = false;
    };
    Pointer& Find(int id);
    void Press(Pointer& p, Vector2 world);
    void Move(Pointer& p, Vector2 world);
    void Release(Pointer& p, Vector2 world, bool allowClick);
    void Send(SceneObject* target, const std::function<void(UIEventHandler&)>& call);

    Subscription _hook;
    std::vector<Pointer> _pointers;
    mutable std::vector<BoxCollider*> _colliders; // Raycast's scratch, kept between calls
    Ref<SceneObject> _hovered;
    Vector2 _lastPosition{};
    Vector2 _lastMouse{1e9f, 1e9f};
    int _currentPointer = MousePointerId;
};

} // namespace engine
