/*
 * Polls touches and the left mouse button once per frame and hands them to listeners as one list.
 * Update calls RaiseEvent, which refills the shared _list from the touches first and from the
 * mouse only if no touch was inside. The subclass decides through IsPointInner what counts as
 * inside. Mouse state carries over between frames to tell a press from a move.
 */
#include "framework/input/PointerManipulationReporterBase.h"

#include "engine/core/Scene.h"

namespace orvanta {

void PointerManipulationReporterBase::OnEnable() { _pointsCountEqualZero = true; }

void PointerManipulationReporterBase::Update() { RaiseEvent(); }

void PointerManipulationReporterBase::OnManipulated(const std::vector<Pointer>& args) {
    if (Manipulated.Empty()) return;
    Manipulated.Invoke(this, args);
}

void PointerManipulationReporterBase::GetTouchList(std::vector<Pointer>& out) const {
    for (const engine::Touch& t : GetScene().GetInput().Touches()) {
        const engine::Vector3 p{t.position.x, t.position.y, 0};
        // A finger that slides out simply drops from the list; no Up is sent for it, unlike the
        // mouse.
        if (!IsPointInner(p)) continue;
        PointerActionEnum action = PointerActionEnum::Move;
        switch (t.phase) {
        case engine::TouchPhase::Began: action = PointerActionEnum::Down; break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: action = PointerActionEnum::Up; break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: action = PointerActionEnum::Move; break;
        }
        out.emplace_back(t.fingerId, action, p, t.deltaPosition);
    }
}

void PointerManipulationReporterBase::GetMouseList(std::vector<Pointer>& out) {
    const engine::Input& input = GetScene().GetInput();
    const bool held = input.GetMouseButton(0);
    if (!held && !_wasLMBDown) return;
    const engine::Vector3 p = input.MousePosition();
    const bool inside = IsPointInner(p);
    // Leaving the area ends the press just as releasing does, so this Up may carry a position
    // outside it.
    if (_wasLMBDown && (!held || !inside)) {
        out.emplace_back(-1, PointerActionEnum::Up, p, engine::Vector2{});
        _wasLMBDown = false;
        return;
    }
    // A button pressed elsewhere and dragged in counts as Down on entry. The position is stored so
    // that the first Move has a delta.
    if (held && inside && !_wasLMBDown) {
        out.emplace_back(-1, PointerActionEnum::Down, p, engine::Vector2{});
        _wasLMBDown = true;
        _lastMousePosition = p;
    } else if (held && inside) {
        out.emplace_back(-1, PointerActionEnum::Move, p, p.XY() - _lastMousePosition.XY());
        _lastMousePosition = p;
    }
}

void PointerManipulationReporterBase::RaiseEvent() {
    _list.clear();
    GetTouchList(_list);
    if (_list.empty()) GetMouseList(_list);
    if (!_list.empty()) {
        _pointsCountEqualZero = false;
        OnManipulated(_list);
    } else if (!_pointsCountEqualZero) {
        // Sent once: the flag set below keeps further idle frames silent until a pointer appears
        // again.
        OnManipulated(_list);
        _pointsCountEqualZero = true;
    }
}

} // namespace orvanta
