// svgpng IN.svg OUT.png SIZE
// Rasterises a square SVG picture to a SIZE x SIZE PNG (the program icon's hicolor sizes are
// made from its one SVG at build time).
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// Checks the arguments, reads the SVG, scales it to the wanted width and saves the result. Returns
// 2 for bad arguments, 1 when the picture can't be read, drawn or saved, and 0 on success.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: svgpng IN.svg OUT.png SIZE\n";
        return 2;
    }
    const std::string in = argv[1], out = argv[2], sizeText = argv[3];
    int size = 0;
    const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // The whole text must be used up, so "64px" is refused although it begins with a number.
    if (error != std::errc{} || end != sizeText.data() + sizeText.size() || size < 1 || size > 4096) {
        std::cerr << "svgpng: SIZE must be a whole number from 1 to 4096, not " << sizeText << "\n";
        return 2;
    }
    std::ifstream file(in, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const auto natural = engine::Texture::SvgSize(text);
    // The width is a divisor below, so it must be above zero.
    if (!natural || natural->x <= 0) {
        std::cerr << "svgpng: " << in << " is not an SVG picture with a size\n";
        return 1;
    }
    engine::Log log;
    // The scale comes from the width alone: a picture 512 wide at size 48 is scaled by 0.09375.
    auto surface = engine::Texture::RasteriseSvgSurface(bytes, static_cast<float>(size) / natural->x, in, log);
    if (!surface) return 1;
    // This is where the height is checked: a 100 x 50 picture at size 64 would come out about 64 x
    // 32 and is refused.
    if (surface->w != size || surface->h != size) {
        std::cerr << "svgpng: " << in << " came out " << surface->w << "x" << surface->h << ", not square at "
                  << size << "\n";
        return 1;
    }
    if (IMG_SavePNG(surface.get(), out.c_str()) != 0) {
        std::cerr << "svgpng: cannot write " << out << ": " << IMG_GetError() << "\n";
        return 1;
    }
    return 0;
}
