#pragma once

#include "engine/input/SdlEventSource.h"
#include "engine/platform/Backend.h"
#include "engine/platform/GlDriverWarmUp.h"
#include "engine/platform/SdlDeleters.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Log;

// A resizable, high-DPI aware SDL window. The game sees the drawable size in pixels. F11
// toggles desktop fullscreen. Frames are paced to the requested rate with the performance
// counter. Without an accelerated renderer it falls back to SDL's software one.
class SdlWindowBackend final : public Backend {
public:
    struct Settings {
        std::string title = "Sorting Game";
        int width = 1280; // drawable pixels
        int height = 720;
        bool fullscreen = false;
    };

    // The video system, the window and its renderer are started once the first frame is done,
    // so the first page's pictures are made meanwhile; when they cannot be (a log line), the
    // game quits and HasFailed says so.
    static std::unique_ptr<SdlWindowBackend> Create(const Settings& settings, Log& log);
    explicit SdlWindowBackend(Log& log) : _log(log) {}
    ~SdlWindowBackend() override;

    void PollEvents(std::vector<InputEvent>& out) override;
    bool RequestSize(int width, int height) override;

    SDL_Renderer* GetRenderer() const override { return _renderer.get(); }
    // The window's surface, when SDL's software renderer draws into it.
    SDL_Surface* DrawnPixels() const override;
    int PixelWidth() const override { return _events.PixelWidth(); }
    int PixelHeight() const override { return _events.PixelHeight(); }
    float Dpi() const override;

    void BeginFrame() override;
    void Present() override;
    void WaitForNextFrame(int framesPerSecond) override;

    bool IsHeadless() const override { return false; }
    bool HasFailed() const override { return _failed; }
    void OpenURL(const std::string& url) override;

    bool IsFullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);

private:
    bool Open();
    void UpdateSizes();

    Log& _log;
    bool _softwareRenderer = false;
    Settings _settings;
    bool _failed = false;
    bool _sizeToReport = false;
    bool _videoStarted = false;
    std::unique_ptr<SDL_Window, SdlDeleters> _window;
    std::unique_ptr<SDL_Renderer, SdlDeleters> _renderer;
    SdlEventSource _events;
    GlDriverWarmUp _glWarmUp;
    bool _fullscreen = false;
    std::uint64_t _nextFrameAt = 0; // performance-counter ticks
};

} // namespace engine
