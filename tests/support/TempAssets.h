#pragma once

#include "engine/assets/AssetFileSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// A throw-away resources folder and streaming-assets folder, mounted in a fresh asset file
// system (one per process at a time). Files written after construction are seen at once.
class TempAssets {
public:
    explicit TempAssets(engine::Log& log);
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    engine::AssetFileSystem& Files() { return *_files; }
    const std::shared_ptr<engine::AssetFileSystem>& Shared() const { return _files; }
    const std::filesystem::path& Root() const { return _root; }

    // Paths relative to the resources / streaming-assets folder.
    void Write(const std::string& path, const std::string& bytes) const;
    void WriteStreaming(const std::string& path, const std::string& bytes) const;

    // An RGBA picture as PNG bytes; pixel(x, y) gives 0xRRGGBBAA with y = 0 the top row.
    static std::string Png(int width, int height,
                           const std::function<std::uint32_t(int, int)>& pixel);
    static std::string Png(int width, int height, std::uint32_t rgba) {
        return Png(width, height, [rgba](int, int) { return rgba; });
    }
    // Mono 16-bit WAV of the given length.
    static std::string Wav(double seconds, int rate = 8000);
    // A zip with stored entries in the given order.
    static std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries);

private:
    std::filesystem::path _root;
    std::shared_ptr<engine::AssetFileSystem> _files;
};

} // namespace test
