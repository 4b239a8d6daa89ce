#pragma once

#include "framework/resources-loader/ResourcesLoaderDefault.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

// A loader for applications that open archives themselves and hand them over: it keeps the
// list, but its loads go to the resources folder exactly as the default loader's (whose code
// it shares), and it releases nothing. The start-up choice never makes it.
class ResourcesLoaderFromAssetBundle : public ResourcesLoaderDefault {
public:
    using AssetBundleList = std::vector<std::shared_ptr<AssetBundle>>;

    ResourcesLoaderFromAssetBundle(const engine::AssetFileSystem& assets, engine::Log& log);

    // Shares the caller's list.
    void SetAssetBundles(std::shared_ptr<AssetBundleList> assetBundles) {
        _assetBundles = std::move(assetBundles);
    }
    void SetAppName(std::string appName) { _appName = std::move(appName); }
    const std::string& GetAppName() const { return _appName; }

    void Unload(const std::shared_ptr<engine::Texture>&) override {}
    void Unload(const std::shared_ptr<engine::AudioClip>&) override {}
    void Unload(const std::shared_ptr<AssetBundle>&) override {}
    void Unload(engine::SceneObject&) override {}
    void Unload(engine::Component&) override {}

    // Closes every archive, releasing what was loaded from it, and empties the list.
    void UnloadAllAssetBundles();
    bool IsAssetBundleLoaded(std::string_view assetBundleName) const;

    // The archives are never searched: both always fail with std::invalid_argument
    // "Incorrect asset name:" + the lowered name.
    [[noreturn]] void FindAssetByFullPath(std::string_view assetName) const;

protected:
    [[noreturn]] void FindAssetsByFullPath(std::string_view assetName) const;

private:
    std::shared_ptr<AssetBundleList> _assetBundles = std::make_shared<AssetBundleList>();
    std::string _appName;
};

} // namespace orvanta
