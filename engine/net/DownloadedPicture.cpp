/*
 * Checks a downloaded picture's format and size from its header before any pixels are decoded.
 * ReadSize tells PNG from JPEG by the leading bytes, not the name, hands over to the matching
 * header reader and then applies the size limits. Decode passes the bytes on to Texture only if
 * that succeeds.
 */
#include "engine/net/DownloadedPicture.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <array>
#include <cstring>

namespace engine {

namespace {
// Bytes 0x01 0x02 give 258. The caller must have checked that at + count lies within bytes. Four
// bytes with the top bit set come out negative, which ReadSize refuses.
int BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::optional<DownloadedPicture::Size> PngSize(std::span<const std::uint8_t> bytes) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return DownloadedPicture::Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// Walks the segments after the two-byte start marker until a frame header gives the size; running
// out of bytes first gives nullopt.
std::optional<DownloadedPicture::Size> JpegSize(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const int length = BigEndian(bytes, at + 2, 2);
        // C0 to CF are frame headers, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and precision take five bytes, then come height and width, two bytes
            // each: nine in all.
            if (at + 9 > bytes.size()) return std::nullopt;
            return DownloadedPicture::Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}
} // namespace

std::optional<DownloadedPicture::Size> DownloadedPicture::ReadSize(std::span<const std::uint8_t> bytes,
                                                                   std::string* why) {
    static constexpr std::array<std::uint8_t, 8> Png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::optional<Size> size;
    if (bytes.size() >= Png.size() && std::memcmp(bytes.data(), Png.data(), Png.size()) == 0)
        size = PngSize(bytes);
    else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        size = JpegSize(bytes);
    else {
        if (why) *why = "it is not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (!size) {
        if (why) *why = "its header is damaged";
        return std::nullopt;
    }
    // A side of exactly MaxSide still passes.
    if (size->width <= 0 || size->height <= 0 || size->width > MaxSide || size->height > MaxSide) {
        if (why)
            *why = "it is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                   " pixels, more than " + std::to_string(MaxSide) + " a side";
        return std::nullopt;
    }
    return size;
}

SurfacePtr DownloadedPicture::Decode(std::span<const std::uint8_t> bytes, const std::string& name, Log& log) {
    std::string why;
    if (!ReadSize(bytes, &why)) {
        log.Warning("picture " + name + " is not used: " + why);
        return nullptr;
    }
    return Texture::DecodeSurface(bytes, name, log);
}

} // namespace engine
