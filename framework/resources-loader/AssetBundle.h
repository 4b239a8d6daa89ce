#pragma once

#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetFileSystem;
class Log;
} // namespace engine

namespace orvanta {

// An asset archive: a zip in the streaming assets whose files sit at their full asset paths
// ("Assets/Resources/Art/sea.png"). Its asset names are those paths in lower case, in the
// archive's own (sorted) order. A sprite sheet is a picture with its metadata text beside it
// ("....png.meta.txt"), in the bytes loader's format.
//
// Open archives stay mounted until Close; Close can also release the pixels of the textures
// loaded from the archive.
class AssetBundle {
public:
    // Nothing, with one log line, when the file cannot be opened as an archive.
    static std::shared_ptr<AssetBundle> Open(engine::AssetFileSystem& assets, engine::Log& log,
                                             std::string_view streamingName, std::string mountName);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The archive's file name without folders.
    const std::string& GetName() const { return _name; }
    const std::vector<std::string>& GetAllAssetNames() const { return _lowerNames; }

    // The asset of that (lower-case) name as a texture, clip or text; nothing when it is not one.
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view assetName);
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view assetName);
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view assetName);
    // The picture's sprites by its metadata text; empty when it has none.
    ResourcesLoaderBase::SpriteList LoadSprites(std::string_view assetName);

    bool IsOpen() const { return _open; }
    void Close(bool unloadAllLoadedObjects);

private:
    AssetBundle(engine::AssetFileSystem& assets, engine::Log& log, std::string name,
                std::string mountName);
    const std::string* RealName(std::string_view assetName) const;

    engine::AssetFileSystem& _assets;
    engine::Log& _log;
    std::string _name;
    std::string _mountName;
    std::vector<std::string> _lowerNames;
    std::vector<std::string> _realNames; // parallel: the file inside the archive
    std::vector<std::weak_ptr<engine::Texture>> _loadedTextures;
    bool _open = true;
};

} // namespace orvanta
