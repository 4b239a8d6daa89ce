#pragma once

#include "engine/render/SurfacePtr.h"

#include <string>

struct SDL_Renderer;

namespace engine {

class Log;

// Reads back what a renderer has drawn (window or software) and writes it as PNG.
class Screenshot {
public:
    // The current frame as an ARGB8888 surface, or null (logged) when it cannot be read.
    static SurfacePtr Capture(SDL_Renderer* renderer, Log& log);
    // Writes a captured frame (opaque) as PNG; false, with a log line, when it cannot.
    static bool SavePng(SDL_Surface& frame, const std::string& path, Log& log);
    static bool SavePng(SDL_Renderer* renderer, const std::string& path, Log& log);
};

} // namespace engine
