#pragma once

#include "engine/core/NumberFormat.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
enum class WrapMode;
}

namespace orvanta {

// Pictures shipped as the raw bytes of their image files ("x.png" is the resource
// "x.png.bytes"), decoded when asked for, with their sprite-sheet metadata text beside them
// ("x.png.meta"). Sounds and texts come from the resources folder as with the default loader.
//
// A texture that no raw image has under any extension fails the request with
// std::invalid_argument "Incorrect asset name:" + path.
//
// The sprites cut by ExtractSprites are kept per path until their texture is unloaded. There
// is one loader for the whole run, so the table lives with it.
class ResourcesLoaderBytes : public ResourcesLoaderBase {
public:
    static constexpr std::string_view ImageExtensions[] = {".png", ".jpg", ".jpeg", ".bmp",
                                                           ".tif", ".tga", ".psd"};

    // format: the device's number format, in which the metadata's sizes are written.
    ResourcesLoaderBytes(const engine::AssetFileSystem& assets, engine::Log& log,
                         engine::NumberFormat format = {});

    using ResourcesLoaderBase::Unload;
    void Unload(const std::shared_ptr<engine::Texture>& texture) override;
    SpriteList ExtractSprites(std::string_view path,
                              const std::shared_ptr<engine::Texture>& texture) override;
    void SetNavigationController(NavigationControllerBase&) override {}

    std::size_t CachedPathCount() const { return _texturesFromBytes.size(); }

protected:
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view path) override;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path) override;
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) override;

private:
    struct Entry {
        std::string path;
        std::shared_ptr<engine::Texture> texture;
        SpriteList sprites;
    };
    const Entry* Find(std::string_view path) const;
    // Nothing when the text does not exist; inside, nothing for "sprites: []".
    std::optional<std::optional<std::vector<SpriteInfo>>> ReadMeta(const std::string& name) const;
    engine::WrapMode ReadWrapModeFromMeta(const std::string& name) const;
    float ReadSpriteSizeFromMeta(const std::string& name) const;

    engine::NumberFormat _format;
    std::vector<Entry> _texturesFromBytes; // in the order the paths were first extracted
};

} // namespace orvanta
