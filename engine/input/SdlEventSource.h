#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

// Turns SDL events into InputEvents.
//
// Touches: SDL's normalised finger coordinates become pixels with y up; SDL's 64-bit finger
// ids become small ids, the lowest free one first, kept while the finger is down. Mouse:
// window points become drawable pixels (high-DPI windows have more pixels than points); the
// mouse events SDL makes up from touches are dropped, so a touch is never seen twice. Keys:
// press edges only (no repeats); Escape and Android back are both Escape. Minimising or
// sending the app to the background pauses it; the pause is reported only when it changes.
class SdlEventSource {
public:
    // The window's size in points and its drawable size in pixels. Until it is set, points
    // and pixels are taken to be the same.
    void SetWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight);
    int PixelWidth() const { return _pixelsWidth; }
    int PixelHeight() const { return _pixelsHeight; }

    // Appends what the event means for the game (often nothing).
    void Convert(const SDL_Event& event, std::vector<InputEvent>& out);

    // Fingers currently down.
    int HeldFingerCount() const { return static_cast<int>(_fingers.size()); }

private:
    struct Finger {
        std::int64_t touch = 0;
        std::int64_t finger = 0;
        int id = 0;
    };

    Vector2 FingerToPixels(float x, float y) const;
    Vector2 PointToPixels(int x, int y) const;
    const Finger* Find(std::int64_t touch, std::int64_t finger) const;
    int FreeId() const;
    void SetPaused(bool minimised, bool background, std::vector<InputEvent>& out);

    std::vector<Finger> _fingers;
    int _pointsWidth = 0;
    int _pointsHeight = 0;
    int _pixelsWidth = 0;
    int _pixelsHeight = 0;
    bool _minimised = false;
    bool _background = false;
};

} // namespace engine
