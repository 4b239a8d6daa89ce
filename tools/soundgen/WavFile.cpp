/*
 * Builds the whole WAV file in memory, header first and then the samples, and writes it out in one
 * go. Success is reported only once the finished file has its final name.
 */
#include "WavFile.h"

#include <fstream>
#include <string>

namespace soundgen {

bool WavFile::Write(const std::filesystem::path& path, int sampleRate, int channels, const std::vector<std::int16_t>& samples) {
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // This size leaves out the first 8 bytes of the file: 44 bytes of header less 8 is 36.
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(sampleRate), 4);
    put(static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out += "data";
    put(dataBytes, 4);
    out.reserve(out.size() + dataBytes);
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);

    // Written beside and renamed, so a reader never sees half a file.
    const std::filesystem::path partial = path.string() + ".part";
    {
        // The inner block closes the stream before the rename. A failed open is caught by the same
        // test as a failed write.
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    return !ec;
}

} // namespace soundgen
