/*
 * Builds temporary asset folders for tests and makes the bytes to put in them. The constructor
 * creates a unique directory and mounts its two subfolders, the write methods place files under
 * them, and the destructor deletes the whole tree. The PNG, WAV and zip makers use no object state
 * and return bytes that a test can hand to the write methods.
 */
#include "tests/support/TempAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace test {

namespace {
void WriteFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : data) {
        crc ^= c;
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied without a branch. Empty data ends as ~0xffffffff, which is 0.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends the lowest bytes of v, least significant first, whatever the host's byte order:
// 0x04034b50 in 4 bytes becomes 50 4b 03 04.
void Put(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
} // namespace

TempAssets::TempAssets(engine::Log& log) {
    std::string pattern = (fs::temp_directory_path() / "sorting-loaders-XXXXXX").string();
    _root = mkdtemp(pattern.data());
    fs::create_directories(_root / "Resources");
    fs::create_directories(_root / "StreamingAssets");
    _files = std::make_shared<engine::AssetFileSystem>(log);
    _files->MountResources(_root / "Resources");
    _files->MountStreamingAssets(_root / "StreamingAssets");
}

TempAssets::~TempAssets() {
    _files.reset();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_root, ec);
}

void TempAssets::Write(const std::string& path, const std::string& bytes) const {
    WriteFile(_root / "Resources" / path, bytes);
}

void TempAssets::WriteStreaming(const std::string& path, const std::string& bytes) const {
    WriteFile(_root / "StreamingAssets" / path, bytes);
}

std::string TempAssets::Png(int width, int height,
                            const std::function<std::uint32_t(int, int)>& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    // The pitch counts bytes per row, padding included, so pitch / 4 is the step between rows in
    // pixels.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = pixel(x, y);
    std::string pattern = (fs::temp_directory_path() / "sorting-png-XXXXXX").string();
    // Only the unique name is needed: the descriptor is closed and IMG_SavePNG opens the path
    // itself.
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    IMG_SavePNG(s, pattern.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(pattern, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::error_code ec;
    fs::remove(pattern, ec);
    return bytes.str();
}

std::string TempAssets::Wav(double seconds, int rate) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 36 bytes of other headers plus 2 per frame.
    // Half a second at 8000 gives 4000 frames, so 8036 here.
    Put(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(rate), 4);
    Put(out, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        Put(out, (i % 64) * 100, 2);
    return out;
}

std::string TempAssets::Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out, central;
    for (const auto& [name, data] : entries) {
        // Taken before the local header is appended, because the central record must point at that
        // header's first byte.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = Crc32(data), size = static_cast<std::uint32_t>(data.size());
        const auto nameLen = static_cast<std::uint32_t>(name.size());
        Put(out, 0x04034b50, 4);
        Put(out, 20, 2);
        Put(out, 0, 2);
        Put(out, 0, 2);
        Put(out, 0, 2);
        Put(out, 0x21, 2);
        Put(out, crc, 4);
        Put(out, size, 4);
        Put(out, size, 4);
        Put(out, nameLen, 2);
        Put(out, 0, 2);
        out += name;
        out += data;
        Put(central, 0x02014b50, 4);
        Put(central, 20, 2);
        Put(central, 20, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0x21, 2);
        Put(central, crc, 4);
        Put(central, size, 4);
        Put(central, size, 4);
        Put(central, nameLen, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 4);
        Put(central, offset, 4);
        central += name;
    }
    // One entry a.txt holding hi takes 30 + 5 + 2 bytes, so the central directory starts at 37
    // and, with 46 + 5 bytes, ends at 88. An empty list leaves only the 22-byte end record.
    const auto centralAt = static_cast<std::uint32_t>(out.size());
    out += central;
    Put(out, 0x06054b50, 4);
    Put(out, 0, 2);
    Put(out, 0, 2);
    Put(out, static_cast<std::uint32_t>(entries.size()), 2);
    Put(out, static_cast<std::uint32_t>(entries.size()), 2);
    Put(out, static_cast<std::uint32_t>(central.size()), 4);
    Put(out, centralAt, 4);
    Put(out, 0, 2);
    return out;
}

} // namespace test
