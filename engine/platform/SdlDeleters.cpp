#include "engine/platform/SdlDeleters.h"

#include <SDL.h>

namespace engine {

void SdlDeleters::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleters::operator()(SDL_Surface* surface) const {
    // A surface over another one's pixels (made with ...From) keeps their owner in userdata.
    auto* owner = surface && (surface->flags & SDL_PREALLOC) ? static_cast<SDL_Surface*>(surface->userdata) : nullptr;
    SDL_FreeSurface(surface);
    SDL_FreeSurface(owner);
}
void SdlDeleters::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

} // namespace engine
