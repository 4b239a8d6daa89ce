/*
 * Translates SDL events into InputEvents, with positions in screen pixels and y up. Convert
 * appends at most one event for each SDL event and drops the kinds it does not handle. Between
 * calls the source remembers the window size in points and pixels, the fingers that are down with
 * their small ids, and the two flags behind the pause state. Positions are scaled by the stored
 * size, so it has to be current before they are converted.
 */
#include "engine/input/SdlEventSource.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

using Type = InputEvent::Type;

void SdlEventSource::SetWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth,
                                   int pixelsHeight) {
    _pointsWidth = pointsWidth;
    _pointsHeight = pointsHeight;
    _pixelsWidth = pixelsWidth;
    _pixelsHeight = pixelsHeight;
}

// SDL gives finger positions as fractions of the window with y down: in a window of 800 by 600
// pixels, 0.25, 0.25 becomes 200, 450.
Vector2 SdlEventSource::FingerToPixels(float x, float y) const {
    return {x * static_cast<float>(_pixelsWidth), (1.0f - y) * static_cast<float>(_pixelsHeight)};
}

// Mouse positions come in window points, which can be fewer than pixels: with 400 points over 800
// pixels the scale is 2, so x 100 becomes 200. A point size of 0 gives scale 1 and avoids dividing
// by zero.
Vector2 SdlEventSource::PointToPixels(int x, int y) const {
    const float sx = _pointsWidth > 0
                         ? static_cast<float>(_pixelsWidth) / static_cast<float>(_pointsWidth)
                         : 1.0f;
    const float sy = _pointsHeight > 0
                         ? static_cast<float>(_pixelsHeight) / static_cast<float>(_pointsHeight)
                         : 1.0f;
    return {static_cast<float>(x) * sx,
            static_cast<float>(_pixelsHeight) - static_cast<float>(y) * sy};
}

const SdlEventSource::Finger* SdlEventSource::Find(std::int64_t touch, std::int64_t finger) const {
    for (const auto& f : _fingers)
        if (f.touch == touch && f.finger == finger) return &f;
    return nullptr;
}

// Returns the lowest id not in use: with ids 0 and 2 down, the next finger gets 1. An id is free
// again once its finger lifts.
int SdlEventSource::FreeId() const {
    int id = 0;
    while (
        std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == id; }))
        ++id;
    return id;
}

// Being minimised and being in the background are two reasons for one pause, and only a change of
// the combined state is reported. A window that is minimised and then sent to the background gives
// a single Pause, and the resume waits until both are over.
void SdlEventSource::SetPaused(bool minimised, bool background, std::vector<InputEvent>& out) {
    const bool was = _minimised || _background;
    _minimised = minimised;
    _background = background;
    const bool now = _minimised || _background;
    if (now != was) out.push_back(InputEvent::Flag(Type::Pause, now));
}

void SdlEventSource::Convert(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_QUIT: {
        InputEvent q;
        q.type = Type::Quit;
        out.push_back(q);
        break;
    }

    case SDL_FINGERDOWN: {
        const auto& t = e.tfinger;
        const Finger* f = Find(t.touchId, t.fingerId);
        if (!f) {
            _fingers.push_back({t.touchId, t.fingerId, FreeId()});
            // Taken after push_back, which may move the array.
            f = &_fingers.back();
        }
        out.push_back(InputEvent::Finger(Type::FingerDown, f->id, FingerToPixels(t.x, t.y)));
        break;
    }
    case SDL_FINGERMOTION: {
        const auto& t = e.tfinger;
        // A finger that went down before we were listening has no id yet; it is not ours.
        if (const Finger* f = Find(t.touchId, t.fingerId))
            out.push_back(InputEvent::Finger(Type::FingerMove, f->id, FingerToPixels(t.x, t.y)));
        break;
    }
    case SDL_FINGERUP: {
        const auto& t = e.tfinger;
        if (const Finger* f = Find(t.touchId, t.fingerId)) {
            out.push_back(InputEvent::Finger(Type::FingerUp, f->id, FingerToPixels(t.x, t.y)));
            // Erased only after the event is made, because f points into this list and its id is
            // needed until then.
            std::erase_if(_fingers, [&](const Finger& g) {
                return g.touch == t.touchId && g.finger == t.fingerId;
            });
        }
        break;
    }

    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events under this id; they are skipped because the
        // finger cases already cover them.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(InputEvent::Mouse(Type::MouseMove, PointToPixels(e.motion.x, e.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(
            InputEvent::Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp,
                              PointToPixels(e.button.x, e.button.y), e.button.button));
        break;

    case SDL_KEYDOWN: {
        // SDL keeps sending key downs while a key is held; only the first counts as a press.
        if (e.key.repeat) break;
        KeyCode key = KeyCode::None;
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = KeyCode::Escape;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = KeyCode::Return;
            break;
        case SDLK_BACKSPACE:
            key = KeyCode::Backspace;
            break;
        case SDLK_SPACE:
            key = KeyCode::Space;
            break;
        case SDLK_TAB:
            key = KeyCode::Tab;
            break;
        case SDLK_LEFT:
            key = KeyCode::Left;
            break;
        case SDLK_RIGHT:
            key = KeyCode::Right;
            break;
        case SDLK_UP:
            key = KeyCode::Up;
            break;
        case SDLK_DOWN:
            key = KeyCode::Down;
            break;
        case SDLK_F11:
            key = KeyCode::F11;
            break;
        default:
            break;
        }
        if (key != KeyCode::None) out.push_back(InputEvent::Key(key));
        break;
    }

    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.push_back(InputEvent::Flag(Type::Focus, true));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.push_back(InputEvent::Flag(Type::Focus, false));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true, _background, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A maximised window is no longer minimised, so this ends that state too, while
        // _background stays as it was.
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false, _background, out);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const int w = e.window.data1;
            const int h = e.window.data2;
            if (w <= 0 || h <= 0) break;
            // The owner of the window sets the exact drawable size before converting; when
            // it has not, keep the last known ratio of pixels to points.
            if (w != _pointsWidth || h != _pointsHeight) {
                // A window last known as 400 points and 800 pixels wide that grows to 500 points
                // is taken to be 500 * 2 = 1000 pixels wide.
                const double sx =
                    _pointsWidth > 0 ? static_cast<double>(_pixelsWidth) / _pointsWidth : 1.0;
                const double sy =
                    _pointsHeight > 0 ? static_cast<double>(_pixelsHeight) / _pointsHeight : 1.0;
                SetWindowSize(w, h, static_cast<int>(std::lround(w * sx)),
                              static_cast<int>(std::lround(h * sy)));
            }
            out.push_back(InputEvent::Size(_pixelsWidth, _pixelsHeight));
            break;
        }
        default:
            break;
        }
        break;

    // One switch brings both a "will" and a "did" event; the second changes nothing, so SetPaused
    // reports the switch once.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        SetPaused(_minimised, true, out);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(_minimised, false, out);
        break;

    default:
        break;
    }
}

} // namespace engine
