/*
 * Draws frames into a surface in memory through SDL's software renderer, so no window is needed.
 * Create and RequestSize both go through Rebuild, which swaps in a new surface and renderer only
 * once both have been made. No input events come from here, and URLs are recorded and logged
 * instead of opened.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height, Log& log) {
    auto backend = std::make_unique<HeadlessBackend>(log);
    if (!backend->Rebuild(width, height)) return nullptr;
    return backend;
}

bool HeadlessBackend::Rebuild(int width, int height) {
    std::unique_ptr<SDL_Surface, SdlDeleters> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        _log.Error("cannot make an offscreen surface of " + std::to_string(width) + "x" +
                   std::to_string(height) + ": " + SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Renderer, SdlDeleters> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        _log.Error(std::string("cannot make the offscreen renderer: ") + SDL_GetError());
        return false;
    }
    // The old renderer draws into the old surface, so it must go before the next assignment frees
    // that surface.
    _renderer.reset();
    _surface = std::move(surface);
    _renderer = std::move(renderer);
    // Textures made with the old renderer are gone with it; the new generation number tells their
    // owners to rebuild them.
    RendererReplaced();
    return true;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& /*out*/) {}

bool HeadlessBackend::RequestSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        _log.Warning("ignored an offscreen size of " + std::to_string(width) + "x" +
                     std::to_string(height));
        return false;
    }
    // An unchanged size keeps the renderer, and so the textures made from it.
    if (_surface && _surface->w == width && _surface->h == height) return true;
    // On failure the old surface stays and so does the game's screen size.
    return Rebuild(width, height);
}

int HeadlessBackend::PixelWidth() const {
    return _surface ? _surface->w : 0;
}
int HeadlessBackend::PixelHeight() const {
    return _surface ? _surface->h : 0;
}

void HeadlessBackend::BeginFrame() {
    // SDL clears with the current draw colour, which drawing may have changed since the last
    // frame.
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
}

// Flushes any draw calls SDL still holds into the surface.
void HeadlessBackend::Present() {
    SDL_RenderPresent(_renderer.get());
}

void HeadlessBackend::OpenURL(const std::string& url) {
    _openedUrls.push_back(url);
    _log.Info("OpenURL (headless, not opened): " + url);
}

} // namespace engine
