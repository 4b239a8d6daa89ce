/*
 * Turns a frame's events into state that can be asked for: touches with phases, mouse button edges
 * and the keys that went down. BeginFrame first resets what lasts one frame, then replays the
 * events held back last frame, then applies the new ones. A release that lands in the frame of its
 * press goes to _deferred, and new events of that finger or button queue behind it.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::GetKeyDown(KeyCode key) const {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

Touch* Input::Find(int finger) {
    for (auto& t : _touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void Input::BeginFrame(std::span<const InputEvent> events) {
    using T = InputEvent::Type;
    // Touches that ended last frame are gone; the rest stand still until they move.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    _keysDown.clear();
    _mouseDown = false;
    _mouseUp = false;

    std::vector<InputEvent>& pending = _pendingScratch;
    pending.clear();
    // The swap leaves _deferred empty before the replay, so apply can hold events back into it for
    // the next frame without touching the list being walked.
    pending.swap(_deferred);
    std::vector<int>& begunNow = _begunNow;
    begunNow.clear();
    bool mouseDownNow = false;

    auto apply = [&](const InputEvent& e) {
        switch (e.type) {
        case T::FingerDown: {
            Touch* t = Find(e.finger);
            if (!t) {
                Touch n;
                n.fingerId = e.finger;
                n.position = e.position;
                // Keeps the list sorted by finger: with fingers 0 and 2 down, finger 1 lands
                // between them. The insertion may move the array, so pointers from an earlier Find
                // must not be used after it.
                auto at = std::lower_bound(_touches.begin(), _touches.end(), e.finger,
                                           [](const Touch& a, int f) { return a.fingerId < f; });
                t = &*_touches.insert(at, n);
            } else {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = TouchPhase::Began;
            begunNow.push_back(e.finger);
            break;
        }
        case T::FingerMove:
            if (Touch* t = Find(e.finger)) {
                // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // Only a still touch becomes Moved; one that began this frame stays Began, though
                // its position and delta follow the move.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
            }
            break;
        case T::FingerUp:
        case T::FingerCancel:
            if (Touch* t = Find(e.finger)) {
                if (std::find(begunNow.begin(), begunNow.end(), e.finger) != begunNow.end()) {
                    // The touch stays Began for this frame, and the next BeginFrame replays the
                    // release before any new event.
                    _deferred.push_back(e);
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = e.type == T::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
        case T::MouseMove: _mousePosition = e.position; break;
        case T::MouseDown:
            _mousePosition = e.position;
            // Events number the left button 1, while GetMouseButton calls it 0. A second press
            // while it is held makes no new edge.
            if (e.button == 1 && !_mouseHeld) {
                _mouseHeld = true;
                _mouseDown = true;
                mouseDownNow = true;
            }
            break;
        case T::MouseUp:
            if (e.button != 1) {
                _mousePosition = e.position;
                break;
            }
            if (mouseDownNow) {
                _deferred.push_back(e);
                break;
            }
            _mousePosition = e.position;
            if (_mouseHeld) {
                _mouseHeld = false;
                _mouseUp = true;
            }
            break;
        case T::KeyDown:
            if (!GetKeyDown(e.key)) _keysDown.push_back(e.key);
            break;
        default: break;
        }
    };

    for (const auto& e : pending) apply(e);
    for (const auto& e : events) {
        // Once a release is deferred, later events of that pointer wait behind it.
        const bool fingerWaits = (e.type == T::FingerMove || e.type == T::FingerUp || e.type == T::FingerCancel ||
                                  e.type == T::FingerDown) &&
                                 std::any_of(_deferred.begin(), _deferred.end(), [&](const InputEvent& d) {
                                     return d.type != T::MouseUp && d.finger == e.finger;
                                 });
        // MouseMove is left out, so the pointer keeps following the mouse while a release waits.
        const bool mouseWaits = (e.type == T::MouseDown || e.type == T::MouseUp) &&
                                std::any_of(_deferred.begin(), _deferred.end(),
                                            [](const InputEvent& d) { return d.type == T::MouseUp; });
        if (fingerWaits || mouseWaits) {
            _deferred.push_back(e);
            continue;
        }
        apply(e);
    }
}

} // namespace engine
