// sheetpack OUT_BASE SCALE picture.svg...
// Rasterises each SVG at SCALE, packs them side by side with a 2-pixel gap and writes
// OUT_BASE.png.bytes (the PNG) and OUT_BASE.png.meta.txt (one record per picture, named by
// its file name, rectangles measured from the bottom-left corner as the loaders expect).
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {
constexpr int Gap = 2;

struct Picture {
    std::string name;
    engine::SurfacePtr surface;
};
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: sheetpack OUT_BASE SCALE picture.svg...\n";
        return 2;
    }
    const std::string out = argv[1];
    const float scale = std::stof(argv[2]);
    engine::Log log;
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        auto surface = engine::Texture::RasteriseSvgSurface(bytes, scale, argv[i], log);
        // One picture that cannot be rasterised ends the run before either output file is touched.
        if (!surface) return 1;
        // The stem drops folder and extension: art/star.svg becomes star. Files of the same name
        // in different folders therefore yield records with equal names.
        pictures.push_back({std::filesystem::path(argv[i]).stem().string(), std::move(surface)});
    }
    // The width starts with the left gap and each picture adds a gap on its right; the height is
    // the tallest picture plus a gap above and below. Pictures of 10x20 and 30x5 give 2 + 12 + 32
    // = 46 by 20 + 4 = 24.
    int width = Gap, height = 0;
    for (const Picture& p : pictures) {
        width += p.surface->w + Gap;
        height = std::max(height, p.surface->h);
    }
    height += 2 * Gap;
    engine::SurfacePtr sheet(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(sheet.get(), nullptr, 0);
    std::string meta = "TextureImporter:\n  textureSettings:\n    filterMode: 1\n    wrapMode: 1\n "
                       " spriteSheet:\n    sprites:\n";
    int x = Gap;
    for (const Picture& p : pictures) {
        // With blending off, the blit copies colour and alpha as they are; alpha blending would
        // multiply the colours of soft edges by their alpha.
        SDL_SetSurfaceBlendMode(p.surface.get(), SDL_BLENDMODE_NONE);
        SDL_Rect to{x, Gap, p.surface->w, p.surface->h};
        SDL_BlitSurface(p.surface.get(), nullptr, sheet.get(), &to);
        // Pictures sit against the top gap, so shorter ones get a larger y. In a sheet 24 high, a
        // picture 5 high gets 24 - 7 = 17 and one 20 high gets 2.
        const int fromBottom = height - (Gap + p.surface->h);
        meta += "    - name: " + p.name +
                "\n      spritePixelsToUnits: 100\n      rect:\n        x: " + std::to_string(x) +
                "\n        y: " + std::to_string(fromBottom) +
                "\n        width: " + std::to_string(p.surface->w) +
                "\n        height: " + std::to_string(p.surface->h) + "\n";
        x += p.surface->w + Gap;
    }
    if (IMG_SavePNG(sheet.get(), (out + ".png.bytes").c_str()) != 0) {
        std::cerr << "cannot write " << out << ".png.bytes: " << IMG_GetError() << "\n";
        return 1;
    }
    // Written only once the PNG is saved, so a failed save leaves no new record file.
    std::ofstream(out + ".png.meta.txt") << meta;
    std::cout << out << ": " << width << "x" << height << ", " << pictures.size() << " sprites\n";
    return 0;
}
