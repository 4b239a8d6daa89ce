#include "engine/platform/Screen.h"

namespace engine {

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

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _width && height == _height)) return;
    _width = width;
    _height = height;
    SizeChanged.Invoke(width, height);
}

} // namespace engine
