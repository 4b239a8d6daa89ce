/*
 * Each pointer has a record in _pointers, and Dispatch drives it through Press, Move and Release
 * once per notification from the scene's pointer dispatch, touches before the mouse. Those three
 * choose the receiver with Raycast, update the record and the current pointer's id and position,
 * then hand the event to Send, which calls the handlers on that object. Handlers can run arbitrary
 * code, so objects are held as Ref and read again after an event. Hovering is worked out last,
 * only while the mouse is not held.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/Scene.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace engine {

namespace {
// An object's own widget decides when it has a draw order of 0 or more; otherwise the highest
// order among its child widgets counts, or -1 with none.
int HitRank(const SceneObject& object) {
    if (const UIWidget* w = object.GetComponent<UIWidget>(); w && w->GetDrawOrder() >= 0)
        return w->GetDrawOrder();
    std::vector<UIWidget*> widgets;
    object.GetComponentsInChildren<UIWidget>(widgets);
    int rank = -1;
    for (const UIWidget* w : widgets)
        rank = std::max(rank, w->GetDrawOrder());
    return rank;
}
} // namespace

void UICamera::OnEnable() {
    _hook = GetScene().PointerDispatch.Subscribe([this] { Dispatch(); });
}

void UICamera::OnDisable() {
    _hook.Release();
    // Objects still pressed get their OnPress(false) but no click, so none is left looking held
    // down.
    for (Pointer& p : _pointers)
        if (p.held) Release(p, p.last, false);
    _pointers.clear();
    _hovered.Reset();
}

SceneObject* UICamera::Raycast(Vector2 world) const {
    _colliders.clear();
    GetScene().FindObjectsOfType<BoxCollider>(_colliders);
    SceneObject* best = nullptr;
    int bestRank = INT_MIN;
    for (BoxCollider* c : _colliders) {
        if (!c->IsActiveAndEnabled() || !c->Contains({world.x, world.y, 0})) continue;
        SceneObject& o = c->GetSceneObject();
        if (const UIPanel* panel = o.GetComponentInParent<UIPanel>();
            panel && !panel->IsVisible(world))
            continue;
        const int rank = HitRank(o);
        // Starting from INT_MIN lets a collider of rank -1 be hit, and >= gives a tie to the later
        // collider in the list.
        if (rank >= bestRank) {
            bestRank = rank;
            best = &o;
        }
    }
    return best;
}

UICamera::Pointer& UICamera::Find(int id) {
    for (Pointer& p : _pointers)
        if (p.id == id) return p;
    // Growing the vector can move its elements, so a Pointer reference obtained earlier must not
    // be used after a call that adds an id.
    _pointers.push_back({});
    _pointers.back().id = id;
    return _pointers.back();
}

void UICamera::Send(SceneObject* target, const std::function<void(UIEventHandler&)>& call) {
    if (!target || !target->IsActiveInHierarchy()) return;
    // The list is copied first because a handler may add or remove components while the loop runs.
    std::vector<Ref<Component>> components;
    for (const auto& c : target->GetComponents())
        components.emplace_back(c.get());
    for (const Ref<Component>& r : components) {
        Component* c = r.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<UIEventHandler*>(c);
        if (!handler) continue;
        // A std::exception is logged per handler, so the remaining components still get the event.
        try {
            call(*handler);
        } catch (const std::exception& e) {
            GetScene().GetLog().Error(std::string("exception in a pointer handler: ") + e.what(),
                                      c->GetName());
        }
    }
}

void UICamera::Press(Pointer& p, Vector2 world) {
    _currentPointer = p.id;
    _lastPosition = world;
    p.held = true;
    p.last = world;
    // A press on empty space leaves this null; the pointer still counts as held, but its later
    // events reach nobody.
    p.pressed = Raycast(world);
    p.over = p.pressed.Get() != nullptr;
    Send(p.pressed.Get(), [](UIEventHandler& h) { h.OnPress(true); });
}

void UICamera::Move(Pointer& p, Vector2 world) {
    if (!p.held) return;
    // From (10, 5) to (14, 5) the drag is (4, 0). Without movement nothing is sent and p.over is
    // not tested again.
    const Vector2 delta = world - p.last;
    if (delta.x == 0 && delta.y == 0) return;
    _currentPointer = p.id;
    _lastPosition = world;
    p.last = world;
    SceneObject* pressed = p.pressed.Get();
    if (!pressed) return;
    Send(pressed, [delta](UIEventHandler& h) { h.OnDrag(delta); });
    const bool over = Raycast(world) == p.pressed.Get();
    if (p.over && !over) Send(p.pressed.Get(), [](UIEventHandler& h) { h.OnDragOut(); });
    if (!p.over && over) Send(p.pressed.Get(), [](UIEventHandler& h) { h.OnDragOver(); });
    p.over = over;
}

void UICamera::Release(Pointer& p, Vector2 world, bool allowClick) {
    if (!p.held) return;
    _currentPointer = p.id;
    _lastPosition = world;
    // The record is cleared before any handler runs, so a nested OnDisable finds held false and
    // does not release it twice.
    p.held = false;
    Ref<SceneObject> pressed = p.pressed;
    p.pressed.Reset();
    if (!pressed) return;
    Send(pressed.Get(), [](UIEventHandler& h) { h.OnPress(false); });
    if (allowClick && pressed && Raycast(world) == pressed.Get())
        Send(pressed.Get(), [](UIEventHandler& h) { h.OnClick(); });
}

void UICamera::Dispatch() {
    const Input& input = GetScene().GetInput();
    const Screen& screen = GetScene().GetScreen();
    const Vector2 half{static_cast<float>(screen.Width()) / 2,
                       static_cast<float>(screen.Height()) / 2};

    for (Pointer& p : _pointers)
        p.seen = p.id == MousePointerId;
    for (const Touch& t : input.Touches()) {
        Pointer& p = Find(t.fingerId);
        p.seen = true;
        // World space has its origin at the screen centre: on an 800x600 screen a touch at (500,
        // 300) becomes (100, 0).
        const Vector2 world = t.position - half;
        switch (t.phase) {
        case TouchPhase::Began:
            if (p.held) Release(p, p.last, false);
            Press(p, world);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(p, world);
            break;
        case TouchPhase::Ended:
            // The last stretch of movement is delivered as a drag before the release.
            Move(p, world);
            Release(p, world, true);
            break;
        case TouchPhase::Canceled:
            Release(p, world, false);
            break;
        }
    }
    // A finger that vanished without an end is released without a click.
    for (Pointer& p : _pointers)
        if (!p.seen && p.held) Release(p, p.last, false);
    std::erase_if(_pointers, [](const Pointer& p) { return !p.held && p.id != MousePointerId; });

    const Vector2 mouse = input.MousePosition().XY() - half;
    // Looked up only after the erase above, which shifts elements and would invalidate the
    // reference.
    Pointer& m = Find(MousePointerId);
    if (input.GetMouseButtonDown(0)) {
        if (m.held) Release(m, m.last, false);
        Press(m, mouse);
    } else if (input.GetMouseButton(0)) {
        Move(m, mouse);
    }
    // Not an else branch: a button pressed and let go within one frame is both pressed and
    // released here, and can still click.
    if (input.GetMouseButtonUp(0)) {
        Move(m, mouse);
        Release(m, mouse, true);
    }
    if (!m.held && (mouse.x != _lastMouse.x || mouse.y != _lastMouse.y ||
                    (_hovered && !_hovered->IsActiveInHierarchy()))) {
        SceneObject* over = Raycast(mouse);
        if (over != _hovered.Get()) {
            Ref<SceneObject> old = _hovered;
            // Stored before the events go out, so handlers asking for the hovered object get the
            // new one.
            _hovered = over;
            Send(old.Get(), [](UIEventHandler& h) { h.OnHover(false); });
            Send(over, [](UIEventHandler& h) { h.OnHover(true); });
        }
    }
    _lastMouse = mouse;
}

} // namespace engine
