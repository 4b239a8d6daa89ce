#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

#include <optional>
#include <string_view>

namespace engine {

struct Matrix4x4;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The drawing surface as the game sees it: size in pixels, safe area, orientation and DPI.
class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    float Dpi() const { return _dpi; }
    // The whole screen unless a platform (or a test) sets a smaller one.
    Rect SafeArea() const;
    // Landscape when the screen is at least as wide as it is high.
    ScreenOrientation Orientation() const;
    static std::string_view OrientationName(ScreenOrientation o);
    // True when the rectangle (in a drawable's own units), carried into the world by toWorld,
    // lies wholly outside the screen (the world's origin is the screen's centre).
    bool Misses(const Matrix4x4& toWorld, const Rect& local) const;

    void SetSize(int width, int height);
    void SetDpi(float dpi) { _dpi = dpi > 0 ? dpi : _dpi; }
    void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }

    // Raised after the size changed, with the new width and height.
    Event<int, int> SizeChanged;

private:
    int _width = 1920;
    int _height = 1080;
    float _dpi = 96;
    std::optional<Rect> _safeArea;
};

} // namespace engine
