#include "engine/platform/SdlDeleters.h"

#include <SDL.h>

namespace engine {

void SdlDeleters::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlDeleters::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void SdlDeleters::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

} // namespace engine
