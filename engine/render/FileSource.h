#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the render layer reads image files from. Atlases and caches only see this interface,
// so the asset file system can feed them later; DiskFileSource reads a plain folder.
class FileSource {
public:
    virtual ~FileSource() = default;
    // Names (not paths) of the regular files directly inside the folder, sorted; empty when
    // the folder does not exist.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const = 0;
};

} // namespace engine
