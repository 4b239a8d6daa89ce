#pragma once

#include "engine/render/SurfacePtr.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

class Log;

// A picture that came from the network: only PNG and JPEG are decoded (never SVG or any other
// format a decoder might know), and only when the header says it is at most MaxSide pixels each
// way, so a small file cannot unpack into gigabytes.
class DownloadedPicture {
public:
    static constexpr int MaxSide = 4096;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The size the header gives, or why the bytes are not a picture we take.
    static std::optional<Size> ReadSize(std::span<const std::uint8_t> bytes, std::string* why);
    // Decodes after ReadSize has passed; null with one log line otherwise.
    static SurfacePtr Decode(std::span<const std::uint8_t> bytes, const std::string& name, Log& log);
};

} // namespace engine
