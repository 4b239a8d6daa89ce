/*
 * Forwards listing and reading to an AssetFileSystem, with one fixed root.
 */
#include "engine/assets/AssetFileSource.h"

namespace engine {

std::vector<std::string> AssetFileSource::List(const std::string& folder) const {
    // False keeps subfolders out; the names come back relative to the folder.
    return _assets.List(_root, folder, false);
}

std::optional<std::vector<std::uint8_t>> AssetFileSource::Read(const std::string& path) const {
    auto bytes = _assets.ReadFile(_root, path);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

} // namespace engine
