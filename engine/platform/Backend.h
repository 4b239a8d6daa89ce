#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// What the main loop runs on: a window or an offscreen surface. It hands out the platform's
// events, the renderer to draw the frame with and the pixel size of what is drawn on.
//
// A frame: PollEvents, BeginFrame (clear), draw with GetRenderer(), Present, then
// WaitForNextFrame. The renderer can be replaced (the offscreen one is rebuilt on resize);
// anything made from it (textures) must be rebuilt when RendererGeneration() changes.
class Backend {
public:
    virtual ~Backend() = default;

    // Appends the platform's events since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // A size asked for by a script. True when it took effect now, so the Resize event should
    // reach the game as it is; false when the platform reports the new size itself later.
    virtual bool RequestSize(int width, int height) = 0;

    virtual SDL_Renderer* GetRenderer() const = 0;
    // The surface a software renderer draws into, when it can be reached; null for a GPU
    // renderer.
    virtual SDL_Surface* DrawnPixels() const { return nullptr; }
    std::uint64_t RendererGeneration() const { return _rendererGeneration; }
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    virtual float Dpi() const = 0;

    virtual void BeginFrame() = 0;
    virtual void Present() = 0;
    // Waits until the next frame is due at the given rate (a simulated backend does not wait).
    virtual void WaitForNextFrame(int framesPerSecond) = 0;

    // True when frames are simulated (1/60 s each) rather than timed by a real clock.
    virtual bool IsHeadless() const = 0;
    // The platform could not give what the game needs (a window that would not open).
    virtual bool HasFailed() const { return false; }
    virtual void OpenURL(const std::string& url) = 0;

protected:
    void RendererReplaced() { ++_rendererGeneration; }

private:
    std::uint64_t _rendererGeneration = 0;
};

} // namespace engine
