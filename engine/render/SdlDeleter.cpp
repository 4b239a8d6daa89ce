/*
 * Passes each SDL object to the library call that releases it, picked by the pointer's type
 * through overload resolution.
 */
#include "engine/render/SdlDeleter.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const noexcept { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(_TTF_Font* font) const noexcept { TTF_CloseFont(font); }

} // namespace engine
