#pragma once

#include "framework/resources-loader/SpriteInfo.h"
#include "framework/resources-loader/TextAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class AssetFileSystem;
class AudioClip;
class Component;
class Log;
class SceneObject;
class Sprite;
class Texture;
} // namespace engine

namespace orvanta {

class AssetBundle;
class NavigationControllerBase;

// Where every texture, sprite list, audio clip and text of the packaged assets comes from at
// run time. Callers ask by resource path (relative to the resources folder, "/" between
// folders, no extension) and never learn which source served it.
//
// Load is generic over the asset types callers use (engine::Texture, engine::AudioClip,
// TextAsset); each loader answers through the typed hooks below.
class ResourcesLoaderBase {
public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    virtual ~ResourcesLoaderBase();
    ResourcesLoaderBase(const ResourcesLoaderBase&) = delete;
    ResourcesLoaderBase& operator=(const ResourcesLoaderBase&) = delete;

    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (std::is_same_v<T, engine::Texture>)
            return LoadTexture(path);
        else if constexpr (std::is_same_v<T, engine::AudioClip>)
            return LoadAudioClip(path);
        else if constexpr (std::is_same_v<T, TextAsset>)
            return LoadTextAsset(path);
        else
            static_assert(sizeof(T) == 0,
                          "the loaders serve textures, audio clips and text assets");
    }

    virtual void Unload(const std::shared_ptr<engine::Texture>& texture);
    virtual void Unload(const std::shared_ptr<engine::AudioClip>& clip);
    virtual void Unload(const std::shared_ptr<AssetBundle>& bundle);
    virtual void Unload(engine::SceneObject& object);
    virtual void Unload(engine::Component& component);
    virtual SpriteList ExtractSprites(std::string_view path,
                                      const std::shared_ptr<engine::Texture>& texture) = 0;
    virtual void SetNavigationController(NavigationControllerBase& navigationController) = 0;

    // Lets go of what the loader keeps and nothing else uses any more.
    void UnloadUnusedAssets() { ReleaseUnusedAssets(); }

    // Keeps what the loader reads from alive as long as the loader (the registry outlives scenes).
    void KeepAlive(std::shared_ptr<const void> owner) { _keepAlive = std::move(owner); }

    const engine::AssetFileSystem& GetAssets() const { return _assets; }
    engine::Log& GetLog() const { return _log; }

    // The resources-folder loads every loader shares: nothing (and no log line) when absent,
    // one log line naming the file when it cannot be decoded.
    std::shared_ptr<engine::Texture> LoadResourceTexture(std::string_view path) const;
    std::shared_ptr<engine::AudioClip> LoadResourceAudioClip(std::string_view path) const;
    std::shared_ptr<TextAsset> LoadResourceText(std::string_view path) const;

    // Sprites cut from a texture by metadata records. The records measure from the texture's
    // bottom-left corner, as sheet tools write them; a record that does not lie inside the
    // texture is left out with one log line.
    static SpriteList CutSprites(const std::shared_ptr<engine::Texture>& texture,
                                 const std::vector<SpriteInfo>& records, std::string_view sheetName,
                                 engine::Log& log);
    static std::shared_ptr<engine::Sprite>
    WholeSprite(const std::shared_ptr<engine::Texture>& texture, std::string name);

    // "Art/Buttons/sheet.png" -> "sheet"; "a/b" -> "b".
    static std::string FileNameWithoutExtension(std::string_view path);
    // "Art/Buttons/sheet.png" -> "Art/Buttons/sheet".
    static std::string WithoutExtension(std::string_view path);

protected:
    ResourcesLoaderBase(const engine::AssetFileSystem& assets, engine::Log& log);

    virtual std::shared_ptr<engine::Texture> LoadTexture(std::string_view path) = 0;
    virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path) = 0;
    virtual std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) = 0;
    // Our assets are freed when their last holder lets them go; loaders that keep caches
    // drop the entries nothing holds any more.
    virtual void ReleaseUnusedAssets() {}

private:
    std::shared_ptr<const void> _keepAlive;
    const engine::AssetFileSystem& _assets;
    engine::Log& _log;
};

} // namespace orvanta
