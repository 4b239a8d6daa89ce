#pragma once

#include "engine/core/Ref.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace orvanta {

class StreamingAssetsHelperBase;

// Serves assets out of the archives open in the streaming assets (see AssetBundle), looked up
// by the lower-cased full asset path "Assets/Resources/" + path as a prefix of the archives'
// asset names. Which archives are open is the business of the scene's
// StreamingAssetsHelperBase; without one, only archives someone opens through LoadBundles
// serve.
//
// A name no open archive holds fails with std::invalid_argument "Incorrect asset name:" +
// the lowered full name.
class ResourcesLoaderStreamingAssets : public ResourcesLoaderBase {
public:
    ResourcesLoaderStreamingAssets(engine::AssetFileSystem& assets, engine::Log& log,
                                   engine::Scene& scene);

    // Opens each archive (relative to the streaming assets) not open yet. Opening is always
    // done before the call returns. An archive that cannot be opened keeps its name as open
    // (an empty slot), so it is not tried again.
    void LoadBundles(const std::vector<std::string>& loadPaths, bool isLoadAsync);
    void UnloadBundle(std::string_view name, bool isUnloadAllLoadedObjects);
    // Empty slots are null.
    const std::vector<std::shared_ptr<AssetBundle>>& GetLoadedAssetBundles() const {
        return _loadedAssetBundles;
    }
    const std::vector<std::string>& GetLoadedAssetBundlesFileNames() const {
        return _loadedAssetBundlesFileNames;
    }

    // Closes the archive when given one of the open ones; anything else is only let go of
    // (what the caller still holds stays as it is).
    void Unload(const std::shared_ptr<AssetBundle>& bundle) override;
    void Unload(const std::shared_ptr<engine::Texture>&) override { ReleaseUnusedAssets(); }
    void Unload(const std::shared_ptr<engine::AudioClip>&) override { ReleaseUnusedAssets(); }
    void Unload(engine::SceneObject&) override { ReleaseUnusedAssets(); }
    void Unload(engine::Component&) override { ReleaseUnusedAssets(); }
    // Searches the path as given (no "Assets/Resources/" in front); no sprites anywhere
    // fails with std::invalid_argument.
    SpriteList ExtractSprites(std::string_view path,
                              const std::shared_ptr<engine::Texture>& texture) override;
    void SetNavigationController(NavigationControllerBase& navigationController) override;

protected:
    std::shared_ptr<engine::Texture> LoadTexture(std::string_view path) override;
    std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path) override;
    std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path) override;

private:
    template <class T, class LoadOne>
    std::shared_ptr<T> FindAssetByFullPath(std::string_view assetName, LoadOne load);
    SpriteList FindAssetsByFullPath(std::string_view assetName);

    engine::AssetFileSystem& _files;
    std::vector<std::shared_ptr<AssetBundle>> _loadedAssetBundles;
    std::vector<std::string> _loadedAssetBundlesFileNames;
    engine::Ref<StreamingAssetsHelperBase> _helper;
    int _mounts = 0;
};

} // namespace orvanta
