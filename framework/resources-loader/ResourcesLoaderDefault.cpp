/*
 * Loads pictures and sounds through weak caches keyed by path, and passes texts straight to the
 * shared resource helper. The caches never keep an asset alive, so expired links stay behind until
 * ReleaseUnusedAssets sweeps them or a new load of the same path replaces them. Sprite extraction
 * finds the picture and its metadata first, then takes the texture through the same cache as
 * ordinary loads.
 */
#include "framework/resources-loader/ResourcesLoaderDefault.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/resources-loader/YAMLParser.h"

#include <stdexcept>

namespace orvanta {

namespace {
// Calls make only when no live object is known for the path. A null result is not stored, so a
// missing asset is looked up again on the next request.
template <class T, class Make>
std::shared_ptr<T> Cached(std::map<std::string, std::weak_ptr<T>, std::less<>>& cache,
                          std::string_view path, Make make) {
    if (auto it = cache.find(path); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    auto made = make();
    if (made) cache[std::string(path)] = made;
    return made;
}

template <class Map> void DropExpired(Map& cache) {
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
}
} // namespace

ResourcesLoaderDefault::ResourcesLoaderDefault(const engine::AssetFileSystem& assets,
                                               engine::Log& log)
    : ResourcesLoaderBase(assets, log) {}

std::shared_ptr<engine::Texture> ResourcesLoaderDefault::LoadTexture(std::string_view path) {
    return Cached(_textures, path, [&] { return LoadResourceTexture(path); });
}

std::shared_ptr<engine::AudioClip> ResourcesLoaderDefault::LoadAudioClip(std::string_view path) {
    return Cached(_clips, path, [&] { return LoadResourceAudioClip(path); });
}

std::shared_ptr<TextAsset> ResourcesLoaderDefault::LoadTextAsset(std::string_view path) {
    return LoadResourceText(path);
}

void ResourcesLoaderDefault::ReleaseUnusedAssets() {
    DropExpired(_textures);
    DropExpired(_clips);
}

ResourcesLoaderBase::SpriteList
ResourcesLoaderDefault::ExtractSprites(std::string_view path,
                                       const std::shared_ptr<engine::Texture>&) {
    // Callers may give the extension or not: "Art/sheet.png" and "Art/sheet" lead to the same
    // cache key.
    const std::string name = WithoutExtension(path);
    const auto file = GetAssets().Resolve(name, engine::AssetKind::Image);
    if (!file) return {};
    std::string metaName = *file + ".meta";
    auto meta = GetAssets().LoadText(metaName);
    // The name with the picture's extension has precedence; metaName follows the text actually
    // used, so that log lines name the right one.
    if (!meta) {
        metaName = name + ".meta";
        meta = GetAssets().LoadText(metaName);
    }
    if (!meta) return {};
    const std::optional<std::vector<SpriteInfo>> records =
        YAMLParser::ParseSpritesRect(*meta, GetLog(), {}, "sprite sheet " + metaName);
    // Decoding waits until a metadata text is known to exist, so a picture without one costs no
    // decode.
    auto texture = LoadTexture(name);
    if (!texture) return {};
    if (!records) return {WholeSprite(texture, FileNameWithoutExtension(name))};
    return CutSprites(texture, *records, metaName, GetLog());
}

} // namespace orvanta
