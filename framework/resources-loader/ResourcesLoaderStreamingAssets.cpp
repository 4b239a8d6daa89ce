/*
 * Finds textures, sounds, texts and sprites in a list of open archives by matching the start of
 * their names against a lower-cased path. The scene's helper, looked up at construction, is given
 * this loader, and archives are opened and closed through the methods here. Open archives and
 * their file names sit in two vectors in which equal positions belong together, so both change in
 * step. Searches go through the archives in the order they were opened, and the first usable match
 * wins.
 */
#include "framework/resources-loader/ResourcesLoaderStreamingAssets.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/resources-loader/AssetBundle.h"
#include "framework/resources-loader/StreamingAssetsHelperBase.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace orvanta {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, so the bytes are taken as
    // unsigned.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
} // namespace

ResourcesLoaderStreamingAssets::ResourcesLoaderStreamingAssets(engine::AssetFileSystem& assets,
                                                               engine::Log& log,
                                                               engine::Scene& scene)
    : ResourcesLoaderBase(assets, log), _files(assets) {
    _helper = scene.FindObjectOfType<StreamingAssetsHelperBase>();
    // Done in the constructor's body, once the members are set up, so Init can already use this
    // loader's list of archives.
    if (StreamingAssetsHelperBase* helper = _helper.Get())
        helper->Init(*this);
    else
        log.Warning("Can't find StreamingAssetsHelper.");
}

void ResourcesLoaderStreamingAssets::LoadBundles(const std::vector<std::string>& loadPaths,
                                                 bool /*isLoadAsync*/) {
    // Our archives open synchronously either way.
    for (const std::string& path : loadPaths) {
        // Paths are compared exactly as written, and one repeated within the same call is skipped
        // too, since its name is stored straight after the first opening.
        if (std::find(_loadedAssetBundlesFileNames.begin(), _loadedAssetBundlesFileNames.end(),
                      path) != _loadedAssetBundlesFileNames.end())
            continue;
        // The counter only goes up, so an archive opened again after closing gets a new name, say
        // "bundle3" after "bundle2".
        auto bundle =
            AssetBundle::Open(_files, GetLog(), path, "bundle" + std::to_string(++_mounts));
        _loadedAssetBundlesFileNames.push_back(path);
        _loadedAssetBundles.push_back(std::move(bundle));
    }
}

void ResourcesLoaderStreamingAssets::UnloadBundle(std::string_view name,
                                                  bool isUnloadAllLoadedObjects) {
    for (std::size_t i = 0; i < _loadedAssetBundles.size(); ++i) {
        const auto& bundle = _loadedAssetBundles[i];
        if (!bundle || bundle->GetName() != name) continue;
        GetLog().Info("Unloading Bundle " + bundle->GetName());
        bundle->Close(isUnloadAllLoadedObjects);
        // Both vectors lose the same position. The bundle reference is no longer valid after the
        // first erase, hence the return; with the file name gone, LoadBundles can open the archive
        // again.
        _loadedAssetBundles.erase(_loadedAssetBundles.begin() + static_cast<std::ptrdiff_t>(i));
        _loadedAssetBundlesFileNames.erase(_loadedAssetBundlesFileNames.begin() +
                                           static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void ResourcesLoaderStreamingAssets::Unload(const std::shared_ptr<AssetBundle>& bundle) {
    if (bundle) {
        auto it = std::find(_loadedAssetBundles.begin(), _loadedAssetBundles.end(), bundle);
        if (it != _loadedAssetBundles.end()) {
            // The position is taken before the erase, which invalidates the iterator.
            const auto index = it - _loadedAssetBundles.begin();
            bundle->Close(false);
            _loadedAssetBundles.erase(it);
            _loadedAssetBundlesFileNames.erase(_loadedAssetBundlesFileNames.begin() + index);
        }
    }
    ReleaseUnusedAssets();
}

// Takes the first name that starts with the lowered path and whose load gives an asset; a null
// result lets the search go on. "Assets/Resources/UI/Icon" becomes "assets/resources/ui/icon",
// which fits "assets/resources/ui/icon.png" but also "assets/resources/ui/icon_big.png", so the
// order of names decides.
template <class T, class LoadOne>
std::shared_ptr<T> ResourcesLoaderStreamingAssets::FindAssetByFullPath(std::string_view assetName,
                                                                       LoadOne load) {
    const std::string lowered = Lower(assetName);
    for (const auto& bundle : _loadedAssetBundles) {
        if (!bundle) continue;
        for (const std::string& name : bundle->GetAllAssetNames())
            if (name.starts_with(lowered))
                if (auto asset = load(*bundle, name)) return asset;
    }
    throw std::invalid_argument("Incorrect asset name:" + lowered);
}

// Returns the sprites of one name, not those of all matches together, and an empty list where
// FindAssetByFullPath would throw.
ResourcesLoaderBase::SpriteList
ResourcesLoaderStreamingAssets::FindAssetsByFullPath(std::string_view assetName) {
    const std::string lowered = Lower(assetName);
    for (const auto& bundle : _loadedAssetBundles) {
        if (!bundle) continue;
        for (const std::string& name : bundle->GetAllAssetNames())
            if (name.starts_with(lowered))
                if (auto sprites = bundle->LoadSprites(name); !sprites.empty()) return sprites;
    }
    return {};
}

std::shared_ptr<engine::Texture>
ResourcesLoaderStreamingAssets::LoadTexture(std::string_view path) {
    return FindAssetByFullPath<engine::Texture>(
        "Assets/Resources/" + std::string(path),
        [](AssetBundle& b, const std::string& n) { return b.LoadTexture(n); });
}

std::shared_ptr<engine::AudioClip>
ResourcesLoaderStreamingAssets::LoadAudioClip(std::string_view path) {
    return FindAssetByFullPath<engine::AudioClip>(
        "Assets/Resources/" + std::string(path),
        [](AssetBundle& b, const std::string& n) { return b.LoadAudioClip(n); });
}

std::shared_ptr<TextAsset> ResourcesLoaderStreamingAssets::LoadTextAsset(std::string_view path) {
    return FindAssetByFullPath<TextAsset>(
        "Assets/Resources/" + std::string(path),
        [](AssetBundle& b, const std::string& n) { return b.LoadTextAsset(n); });
}

ResourcesLoaderBase::SpriteList
ResourcesLoaderStreamingAssets::ExtractSprites(std::string_view path,
                                               const std::shared_ptr<engine::Texture>&) {
    const std::string name = WithoutExtension(path);
    SpriteList sprites = FindAssetsByFullPath(name);
    if (sprites.empty())
        throw std::invalid_argument("no sprites in the open archives under " + Lower(name));
    return sprites;
}

// Does nothing when there is no helper to pass the controller to.
void ResourcesLoaderStreamingAssets::SetNavigationController(
    NavigationControllerBase& navigationController) {
    if (StreamingAssetsHelperBase* helper = _helper.Get())
        helper->InitNavigationControllerActions(navigationController);
}

} // namespace orvanta
