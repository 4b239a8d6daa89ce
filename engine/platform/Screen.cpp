/*
 * Holds the size and safe area that layout works from, and derives orientation and off-screen
 * tests from them. A new size is stored before SizeChanged is raised, so a listener that reads the
 * screen back sees the new values.
 */
#include "engine/platform/Screen.h"

#include "engine/math/Matrix4x4.h"

#include <algorithm>
#include <limits>

namespace engine {

// Built from the current size on each call, so without an override it follows later resizes.
Rect Screen::SafeArea() const {
    if (_safeArea) return *_safeArea;
    return {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

ScreenOrientation Screen::Orientation() const {
    return _width >= _height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

std::string_view Screen::OrientationName(ScreenOrientation o) {
    switch (o) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    }
    return "Portrait";
}

// A zero, negative or unchanged size is dropped and raises no event.
void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _width && height == _height)) return;
    _width = width;
    _height = height;
    SizeChanged.Invoke(width, height);
}

// Tests the axis-aligned box around the four transformed corners, so a rotated rectangle near a
// corner may count as visible when it is not. Touching an edge is a miss: at width 1920, a box
// starting at x = 960 is outside.
bool Screen::Misses(const Matrix4x4& toWorld, const Rect& local) const {
    const auto w = static_cast<float>(_width), h = static_cast<float>(_height);
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const Vector3 corner : {Vector3{local.x, local.y, 0}, {local.XMax(), local.y, 0},
                                 {local.x, local.YMax(), 0}, {local.XMax(), local.YMax(), 0}}) {
        const Vector3 p = toWorld.MultiplyPoint(corner);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 <= -w / 2 || x0 >= w / 2 || y1 <= -h / 2 || y0 >= h / 2;
}

} // namespace engine
