#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// Deleters for SDL handles held in std::unique_ptr, so headers need not include SDL.
struct SdlDeleters {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Window* window) const;
};

} // namespace engine
