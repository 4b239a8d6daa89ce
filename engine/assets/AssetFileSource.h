#pragma once

#include "engine/assets/AssetFileSystem.h"
#include "engine/render/FileSource.h"

namespace engine {

// Feeds the render layer (atlases, texture caches) from the asset file system: paths are
// file names with their extension inside one root, so nothing outside the mounts is read.
class AssetFileSource final : public FileSource {
public:
    explicit AssetFileSource(const AssetFileSystem& assets, AssetRoot root = AssetRoot::Resources)
        : _assets(assets), _root(root) {}

    std::vector<std::string> List(const std::string& folder) const override;
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override;

private:
    const AssetFileSystem& _assets;
    AssetRoot _root;
};

} // namespace engine
