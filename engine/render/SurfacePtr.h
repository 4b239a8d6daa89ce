#pragma once

#include "engine/platform/SdlDeleters.h"

#include <memory>

struct SDL_Surface;

namespace engine {

// An owned SDL surface (pixels in memory).
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleters>;

} // namespace engine
