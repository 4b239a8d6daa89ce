/*
 * Decodes picture bytes in memory with SDL_image into one tightly packed RGBA buffer. Decode picks
 * the SVG or the general loader, converts the surface to a single pixel format and copies it out
 * row by row. Pixel relies on that packing to compute offsets.
 */
#include "engine/assets/DecodedImage.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace engine {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool LooksLikeSvg(std::span<const std::byte> bytes) {
    // Looks at no more than the first 512 bytes, so a long preamble before the tag hides it.
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 512));
    return head.find("<svg") != std::string_view::npos;
}
} // namespace

std::optional<DecodedImage> DecodedImage::Decode(std::span<const std::byte> bytes, std::string_view name, Log& log,
                                                 std::string_view extension, int width, int height) {
    if (bytes.empty()) {
        log.Error("image " + std::string(name) + ": the file is empty");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface loaded;
    if (extension == ".svg" || LooksLikeSvg(bytes)) {
        loaded.reset(IMG_LoadSizedSVG_RW(rw, std::max(width, 0), std::max(height, 0)));
        // The SVG loader leaves the stream open, whereas the 1 passed to IMG_Load_RW makes that
        // call close it.
        SDL_RWclose(rw);
    } else {
        loaded.reset(IMG_Load_RW(rw, 1));
    }
    if (!loaded) {
        log.Error("image " + std::string(name) + ": cannot decode it (" + IMG_GetError() + ")");
        return std::nullopt;
    }
    // RGBA32 means the byte order R, G, B, A in memory on either endianness.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        log.Error("image " + std::string(name) + ": cannot convert its pixels (" + SDL_GetError() + ")");
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    // Rows are copied singly because the surface's pitch may exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    SDL_UnlockSurface(rgba.get());
    return image;
}

// Outside the picture the result is 0. With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
// 36.
std::uint32_t DecodedImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace engine
