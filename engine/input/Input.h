#pragma once

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};      // screen pixels, origin lower-left, y up
    Vector2 deltaPosition{}; // movement since the previous frame
};

// The input of one frame, built once at the start of the frame from the platform's events.
// A finger that goes down and up within one frame is reported as Began in that frame and
// Ended in the next, so no tap is lost; the mouse button likewise.
class Input {
public:
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches[static_cast<std::size_t>(index)]; }
    std::span<const Touch> Touches() const { return _touches; }

    // Button 0 is the left (primary) button.
    bool GetMouseButton(int button) const { return button == 0 && _mouseHeld; }
    bool GetMouseButtonDown(int button) const { return button == 0 && _mouseDown; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _mouseUp; }
    Vector3 MousePosition() const { return {_mousePosition.x, _mousePosition.y, 0}; }

    // True only in the frame in which the key went down.
    bool GetKeyDown(KeyCode key) const;

    void BeginFrame(std::span<const InputEvent> events);

private:
    Touch* Find(int finger);

    std::vector<Touch> _touches;       // in finger order
    std::vector<InputEvent> _deferred; // releases that came in the frame of their press
    std::vector<InputEvent> _pendingScratch;
    std::vector<int> _begunNow;
    std::vector<KeyCode> _keysDown;
    Vector2 _mousePosition{};
    bool _mouseHeld = false;
    bool _mouseDown = false;
    bool _mouseUp = false;
};

} // namespace engine
