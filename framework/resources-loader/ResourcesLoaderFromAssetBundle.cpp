/*
 * Extends the default loader with operations on a list of asset bundles: closing them all and
 * checking by name whether one is loaded. Both full-path lookups end in an exception that names
 * the requested asset in lower case.
 */
#include "framework/resources-loader/ResourcesLoaderFromAssetBundle.h"

#include "framework/resources-loader/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace orvanta {

namespace {
[[noreturn]] void Fail(std::string_view assetName) {
    std::string lowered(assetName);
    // Going through unsigned char matters, because tolower is undefined for negative char values.
    // "Art/Sheet" is reported as "art/sheet".
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    throw std::invalid_argument("Incorrect asset name:" + lowered);
}
} // namespace

ResourcesLoaderFromAssetBundle::ResourcesLoaderFromAssetBundle(
    const engine::AssetFileSystem& assets, engine::Log& log)
    : ResourcesLoaderDefault(assets, log) {}

void ResourcesLoaderFromAssetBundle::UnloadAllAssetBundles() {
    // Null entries are skipped, and the list is emptied only after each bundle has been closed.
    for (const auto& bundle : *_assetBundles)
        if (bundle) bundle->Close(true);
    _assetBundles->clear();
}

// The comparison is exact, including case.
bool ResourcesLoaderFromAssetBundle::IsAssetBundleLoaded(std::string_view assetBundleName) const {
    return std::any_of(_assetBundles->begin(), _assetBundles->end(),
                       [&](const auto& b) { return b && b->GetName() == assetBundleName; });
}

void ResourcesLoaderFromAssetBundle::FindAssetByFullPath(std::string_view assetName) const {
    Fail(assetName);
}

void ResourcesLoaderFromAssetBundle::FindAssetsByFullPath(std::string_view assetName) const {
    Fail(assetName);
}

} // namespace orvanta
