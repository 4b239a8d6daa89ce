#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

// Frees the SDL objects the render layer owns, so they can sit in a std::unique_ptr.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const noexcept;
    void operator()(SDL_Texture* texture) const noexcept;
    void operator()(_TTF_Font* font) const noexcept;
};

template <class T> using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
