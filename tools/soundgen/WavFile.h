#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

// Writes 16-bit PCM WAV files.
class WavFile {
public:
    static bool Write(const std::filesystem::path& path, int sampleRate, int channels, const std::vector<std::int16_t>& samples);
};

} // namespace soundgen
