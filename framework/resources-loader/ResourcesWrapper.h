#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AssetFileSystem;
class Log;
class Texture;
enum class FilterMode;
} // namespace engine

namespace orvanta {

// Texture loading that follows the application's LoadType: raw image bytes decoded here
// (Bytes) or the resources folder (every other type). It remembers the textures it decoded
// itself so that UnloadAsset releases each the right way.
//
// Our textures are always 32-bit RGBA, so no texture format is asked for.
class ResourcesWrapper {
public:
    ResourcesWrapper(const engine::AssetFileSystem& assets, engine::Log& log);

    std::shared_ptr<engine::Texture> Load(std::string_view path, engine::FilterMode filterMode);
    // The raw-bytes asset `path`, else `path` + ".png"; nothing when neither exists.
    std::shared_ptr<engine::Texture> LoadBytes(std::string_view path,
                                               engine::FilterMode filterMode);
    void UnloadAsset(const std::shared_ptr<engine::Texture>& assetToUnload);

    bool IsFromBytes(const std::shared_ptr<engine::Texture>& texture) const;

private:
    const engine::AssetFileSystem& _assets;
    engine::Log& _log;
    std::vector<std::shared_ptr<engine::Texture>> _texturesFromBytes;
};

} // namespace orvanta
