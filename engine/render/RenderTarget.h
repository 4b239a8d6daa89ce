#pragma once

struct SDL_Renderer;

namespace engine {

// One SDL renderer as textures see it. The Renderer holds it in a shared_ptr; textures keep a
// weak one, so once the renderer is gone (SDL frees its textures with it) a texture forgets
// its handle instead of freeing it twice.
struct RenderTarget {
    SDL_Renderer* renderer = nullptr;
    // A software renderer whose pixels the Renderer reaches: textures are made so it can read
    // theirs too, and it fills turned triangles itself.
    bool readable = false;
};

} // namespace engine
