/*
 * Copies a renderer's output into memory and encodes it as PNG, reporting failures through the
 * log. The SavePng overload that takes a renderer chains Capture and the surface overload, so a
 * failed read ends before a file is written.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SurfacePtr Screenshot::Capture(SDL_Renderer* renderer, Log& log) {
    int w = 0, h = 0;
    // The null test comes first, so SDL is never asked about a missing renderer. An output of zero
    // size counts as no frame.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log.Error("screenshot: there is no frame to read");
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         surface->pixels, surface->pitch) != 0) {
        log.Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

bool Screenshot::SavePng(SDL_Surface& frame, const std::string& path, Log& log) {
    // The picture is the frame as seen: opaque.
    SurfacePtr opaque(SDL_ConvertSurfaceFormat(&frame, SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), path.c_str()) != 0) {
        log.Error("screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    log.Info("screenshot written to " + path);
    return true;
}

bool Screenshot::SavePng(SDL_Renderer* renderer, const std::string& path, Log& log) {
    SurfacePtr frame = Capture(renderer, log);
    // Capture has already logged its failure; null only becomes false here.
    return frame && SavePng(*frame, path, log);
}

} // namespace engine
