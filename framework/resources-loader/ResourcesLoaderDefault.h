#pragma once

#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <map>
#include <memory>
#include <string>

namespace orvanta {

// Assets as the game ships them in the resources folder: pictures (SVG rasterised at scale 1,
// PNG, JPEG, ...), sounds and texts. A missing asset gives nothing and no log line.
//
// While anyone holds an asset, loading the same path again answers the same object, as an
// engine's resources folder does; the cache keeps only weak links.
class ResourcesLoaderDefault : public ResourcesLoaderBase {
public:
    ResourcesLoaderDefault(const engine::AssetFileSystem& assets, engine::Log& log);

    using ResourcesLoaderBase::Unload;
    // An imported sprite sheet: the picture with its metadata text beside it ("x.png" with
    // "x.png.meta", else "x.meta"), in the format of the bytes loader's texts. A sheet whose
    // list is "[]" is one sprite; a picture without a text has no sprites. The texture
    // argument is not used.
    SpriteList ExtractSprites(std::string_view path,
                              const std::shared_ptr<engine::Texture>& texture) override;
    void SetNavigationController(NavigationControllerBase&) override {}

protected:
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view path) override;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path) override;
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) override;
    void ReleaseUnusedAssets() override;

private:
    std::map<std::string, std::weak_ptr<engine::Texture>, std::less<>> _textures;
    std::map<std::string, std::weak_ptr<engine::AudioClip>, std::less<>> _clips;
};

} // namespace orvanta
