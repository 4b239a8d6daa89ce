#pragma once

#include "engine/platform/Backend.h"
#include "engine/platform/SdlDeleters.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Log;

// No window and no video system: frames are drawn by SDL's software renderer into a 32-bit
// ARGB surface that follows Resize requests. Frames are simulated, 1/60 s each, and never
// wait. Addresses are logged and recorded, never opened.
class HeadlessBackend final : public Backend {
public:
    // Null (with a log line) when the surface or its renderer cannot be made.
    static std::unique_ptr<HeadlessBackend> Create(int width, int height, Log& log);
    explicit HeadlessBackend(Log& log) : _log(log) {}

    void PollEvents(std::vector<InputEvent>& out) override;
    bool RequestSize(int width, int height) override;

    SDL_Renderer* GetRenderer() const override { return _renderer.get(); }
    SDL_Surface* DrawnPixels() const override { return _surface.get(); }
    int PixelWidth() const override;
    int PixelHeight() const override;
    float Dpi() const override { return 96; }

    void BeginFrame() override;
    void Present() override;
    void WaitForNextFrame(int /*framesPerSecond*/) override {}

    bool IsHeadless() const override { return true; }
    void OpenURL(const std::string& url) override;
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    // The frame as drawn up to the last Present (ARGB8888), for screenshots and pixel checks.
    SDL_Surface* GetSurface() const { return _surface.get(); }

private:
    bool Rebuild(int width, int height);

    Log& _log;
    // The renderer draws into the surface, so it is declared after it and destroyed first.
    std::unique_ptr<SDL_Surface, SdlDeleters> _surface;
    std::unique_ptr<SDL_Renderer, SdlDeleters> _renderer;
    std::vector<std::string> _openedUrls;
};

} // namespace engine
