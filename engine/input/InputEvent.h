#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

enum class KeyCode { None, Escape, Return, Backspace, Space, Tab, Left, Right, Up, Down, F11 };

// One thing that happened on the platform since the last frame. Positions are screen pixels
// with the origin at the lower-left corner, y up.
struct InputEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        KeyDown,
        Focus,  // flag: focused
        Pause,  // flag: paused
        Resize, // width, height
        Quit,
    };

    Type type = Type::MouseMove;
    int finger = 0;
    int button = 1; // 1 = left
    Vector2 position{};
    KeyCode key = KeyCode::None;
    bool flag = false;
    int width = 0;
    int height = 0;

    static InputEvent Finger(Type t, int finger, Vector2 p) {
        InputEvent e;
        e.type = t;
        e.finger = finger;
        e.position = p;
        return e;
    }
    static InputEvent Mouse(Type t, Vector2 p, int button = 1) {
        InputEvent e;
        e.type = t;
        e.position = p;
        e.button = button;
        return e;
    }
    static InputEvent Key(KeyCode k) {
        InputEvent e;
        e.type = Type::KeyDown;
        e.key = k;
        return e;
    }
    static InputEvent Flag(Type t, bool value) {
        InputEvent e;
        e.type = t;
        e.flag = value;
        return e;
    }
    static InputEvent Size(int w, int h) {
        InputEvent e;
        e.type = Type::Resize;
        e.width = w;
        e.height = h;
        return e;
    }
};

} // namespace engine
