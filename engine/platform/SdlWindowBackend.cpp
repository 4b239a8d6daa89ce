#include "engine/platform/SdlWindowBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace engine {

namespace {
// Addresses come from game data (and the downloaded news), so only the kinds the game links
// to are handed to the desktop: a file: or custom scheme could start a program.
bool IsOpenableUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "amzn";
}

// The render driver SDL_CreateRenderer(-1) would pick: the one SDL_RENDER_DRIVER names, else
// the first accelerated one. Known before the window is made, so only a window for an OpenGL
// renderer asks for OpenGL: SDL would otherwise make the window again for it, and a window
// that never draws with OpenGL need not load the GL driver (Mesa's is large).
bool RendersWithOpenGl() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
        const std::string name = info.name;
        if (hint && *hint) {
            if (SDL_strcasecmp(hint, info.name) == 0) return name.rfind("opengl", 0) == 0;
            continue;
        }
        if (info.flags & SDL_RENDERER_ACCELERATED) return name.rfind("opengl", 0) == 0;
    }
    return false;
}
} // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const Settings& settings, Log& log) {
    // Android's back button arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    auto backend = std::make_unique<SdlWindowBackend>(log);
    backend->_settings = settings;
    // The game starts at the size asked for; the window, when open, reports its own.
    backend->_events.SetWindowSize(settings.width, settings.height, settings.width, settings.height);
    return backend;
}

bool SdlWindowBackend::Open() {
    const bool openGl = RendersWithOpenGl();
    if (openGl) _glWarmUp.Start();
    // Connecting to the display takes a while too (30-60 ms under X11).
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _log.Error(std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    _videoStarted = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (openGl) {
        flags |= SDL_WINDOW_OPENGL;
    } else {
        // The software renderer draws into the window's own surface; without this SDL first
        // makes a hidden OpenGL window to see whether a GL texture would be faster, which
        // loads the whole GL driver for nothing.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    _glWarmUp.Wait();
    _window.reset(SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, _settings.width, _settings.height,
                                   flags));
    if (!_window) {
        _log.Error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    _fullscreen = _settings.fullscreen;
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!_renderer) {
        _log.Warning(std::string("no accelerated renderer (") + SDL_GetError() +
                     "), drawing in software");
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_renderer) {
        _log.Error(std::string("cannot make a renderer: ") + SDL_GetError());
        return false;
    }
    _glWarmUp.Release();
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(_renderer.get(), &info) == 0;
    _softwareRenderer = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    RendererReplaced();
    if (known)
        _log.Info(std::string("video: ") +
                  (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") +
                  ", renderer: " + (info.name ? info.name : "?"));

    UpdateSizes();
    // The size asked for is in pixels; a high-DPI window was made in points.
    int pw = PixelWidth();
    int ph = PixelHeight();
    if (!_settings.fullscreen && pw > 0 && ph > 0 &&
        (pw != _settings.width || ph != _settings.height)) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window.get(), &w, &h);
        SDL_SetWindowSize(_window.get(), std::max(1, _settings.width * w / pw),
                          std::max(1, _settings.height * h / ph));
        UpdateSizes();
    }
    // A window that is not the size asked for (fullscreen) tells the game at once.
    _sizeToReport = PixelWidth() != _settings.width || PixelHeight() != _settings.height;
    return true;
}

SdlWindowBackend::~SdlWindowBackend() {
    _renderer.reset();
    _window.reset();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Surface* SdlWindowBackend::DrawnPixels() const {
    return _softwareRenderer && _window ? SDL_GetWindowSurface(_window.get()) : nullptr;
}

void SdlWindowBackend::UpdateSizes() {
    int w = 0;
    int h = 0;
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    if (SDL_GetRendererOutputSize(_renderer.get(), &pw, &ph) != 0) {
        pw = w;
        ph = h;
    }
    _events.SetWindowSize(w, h, pw, ph);
}

void SdlWindowBackend::PollEvents(std::vector<InputEvent>& out) {
    if (_failed) {
        out.push_back(InputEvent{InputEvent::Type::Quit});
        return;
    }
    if (!_videoStarted) return;
    if (_sizeToReport) {
        _sizeToReport = false;
        out.push_back(InputEvent::Size(PixelWidth(), PixelHeight()));
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateSizes();
        const std::size_t first = out.size();
        _events.Convert(e, out);
        for (std::size_t i = first; i < out.size(); ++i)
            if (out[i].type == InputEvent::Type::KeyDown && out[i].key == KeyCode::F11)
                SetFullscreen(!_fullscreen);
    }
}

bool SdlWindowBackend::RequestSize(int width, int height) {
    if (!_window) return false;
    if (_fullscreen || width <= 0 || height <= 0) {
        _log.Warning("ignored a resize to " + std::to_string(width) + "x" + std::to_string(height) +
                     (_fullscreen ? " in fullscreen" : ""));
        return false;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    const int pw = std::max(1, PixelWidth());
    const int ph = std::max(1, PixelHeight());
    // The window reports its new size through its own resize event.
    SDL_SetWindowSize(_window.get(), std::max(1, width * w / pw), std::max(1, height * h / ph));
    return false;
}

void SdlWindowBackend::SetFullscreen(bool fullscreen) {
    if (!_window) return;
    if (SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        _log.Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    _fullscreen = fullscreen;
}

float SdlWindowBackend::Dpi() const {
    if (!_videoStarted) return 96.0f; // read again once the window is open
    float dpi = 0;
    const int display = _window ? SDL_GetWindowDisplayIndex(_window.get()) : 0;
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        return dpi;
    int w = 0;
    int h = 0;
    if (_window) SDL_GetWindowSize(_window.get(), &w, &h);
    return w > 0 ? 96.0f * static_cast<float>(PixelWidth()) / static_cast<float>(w) : 96.0f;
}

void SdlWindowBackend::BeginFrame() {
    if (!_renderer) return;
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
}

void SdlWindowBackend::Present() {
    if (_renderer) SDL_RenderPresent(_renderer.get());
}

void SdlWindowBackend::WaitForNextFrame(int framesPerSecond) {
    if (!_window && !_failed) {
        // Opened after the first frame has started the first page's pictures on the workers:
        // they are made while the window and its driver (Mesa's is slow to load) are set up.
        _failed = !Open();
        // The cadence counts from now, when the next frame starts: that frame uploads the first
        // page's pictures and is late already, so no wait follows it.
        _nextFrameAt = SDL_GetPerformanceCounter();
        return;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period =
        frequency / static_cast<std::uint64_t>(std::max(1, framesPerSecond));
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (_nextFrameAt == 0) _nextFrameAt = now;
    _nextFrameAt += period;
    if (now >= _nextFrameAt) {
        // Late: start the cadence again from now instead of rushing to catch up.
        _nextFrameAt = now;
        return;
    }
    // Sleep most of the wait, then spin the last millisecond for an even cadence.
    const std::uint64_t remainingMs = (_nextFrameAt - now) * 1000 / frequency;
    if (remainingMs > 1) SDL_Delay(static_cast<Uint32>(remainingMs - 1));
    while (SDL_GetPerformanceCounter() < _nextFrameAt) {
    }
}

void SdlWindowBackend::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        _log.Warning("refused to open an address that is not http, https, market or amzn: " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) _log.Warning("cannot open " + url + ": " + SDL_GetError());
}

} // namespace engine
