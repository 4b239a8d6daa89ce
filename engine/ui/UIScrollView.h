#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEventHandler.h"

#include <optional>

namespace engine {

class Transform;
class UIPanel;

// Scrolls the content under a clipping panel by dragging, with momentum after the release
// and a spring back when the content is dragged past its edges. Sits on the panel's object;
// colliders inside forward their drags with UIDragScrollView.
class UIScrollView : public Component, public UIEventHandler {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement GetMovement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }
    // The transform that moves; by default the panel object's first child.
    void SetContent(Transform* content) { _content = content; }
    Transform* GetContent() const;
    // How fast momentum fades (per second).
    float GetDampening() const { return _dampening; }
    void SetDampening(float perSecond) { _dampening = perSecond > 0 ? perSecond : _dampening; }
    Vector2 GetVelocity() const { return _velocity; }
    bool IsDragging() const { return _pressed; }

    void Press(bool isDown);
    // delta in screen pixels.
    void Drag(Vector2 delta);
    // Content back to its start (top-left of the view).
    void ResetPosition();
    // There are no scroll bars in this toolkit; kept so callers can refresh at once.
    void UpdateScrollbars() {}

    void OnPress(bool isDown) override { Press(isDown); }
    void OnDrag(Vector2 delta) override { Drag(delta); }

protected:
    void Update() override;

private:
    std::optional<Rect> ContentBounds() const; // in the panel's local space
    Vector2 ConstrainOffset() const;
    Vector2 Restrict(Vector2 move) const;

    Movement _movement = Movement::Vertical;
    Ref<Transform> _content;
    Vector2 _velocity{};
    Vector2 _frameDrag{};
    float _dampening = 5;
    bool _pressed = false;
};

} // namespace engine
