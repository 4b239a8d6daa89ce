#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// Pixels of a decoded picture: RGBA, 8 bits a channel, rows from the top, no padding. The
// renderer builds its textures from this.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // PNG, JPEG, BMP, TGA, ... by content; SVG (told by `extension` ".svg" or by its text) is
    // rasterised at width x height, or at its own size when they are 0. Null, with one log
    // line naming the picture, when the bytes cannot be decoded.
    static std::optional<DecodedImage> Decode(std::span<const std::byte> bytes, std::string_view name, Log& log,
                                              std::string_view extension = {}, int width = 0, int height = 0);

    // The pixel at (x, y) as 0xRRGGBBAA.
    std::uint32_t Pixel(int x, int y) const;
};

} // namespace engine
