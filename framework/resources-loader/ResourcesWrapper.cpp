/*
 * Loads single textures either from raw file bytes or through a default loader made for the one
 * call, as the running application's load type decides. Textures made from bytes are kept in a
 * list, which holds them until UnloadAsset and answers whether a texture came from bytes.
 */
#include "framework/resources-loader/ResourcesWrapper.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/render/Texture.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"
#include "framework/resources-loader/ResourcesLoaderDefault.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace orvanta {

ResourcesWrapper::ResourcesWrapper(const engine::AssetFileSystem& assets, engine::Log& log)
    : _assets(assets), _log(log) {}

std::shared_ptr<engine::Texture> ResourcesWrapper::Load(std::string_view path,
                                                        engine::FilterMode filterMode) {
    // Without a current application the default loader is used.
    const EntryPointBase* app = EntryPointBase::Current.Get();
    if (app && app->LoadType == EntryPointBase::ResourcesLoadType::Bytes)
        return LoadBytes(path, filterMode);
    ResourcesLoaderDefault resources(_assets, _log);
    return resources.Load<engine::Texture>(path);
}

std::shared_ptr<engine::Texture> ResourcesWrapper::LoadBytes(std::string_view path,
                                                             engine::FilterMode filterMode) {
    auto bytes = _assets.LoadBytes(path);
    // The path is tried as given first, so "ui/icon" falls back to "ui/icon.png"; if neither can
    // be read the result is null.
    if (!bytes) bytes = _assets.LoadBytes(std::string(path) + ".png");
    if (!bytes) return nullptr;
    auto texture =
        engine::Texture::Create(2, 2, ResourcesLoaderBase::FileNameWithoutExtension(path));
    texture->SetFilterMode(filterMode);
    texture->LoadImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), _log);
    _texturesFromBytes.push_back(texture);
    return texture;
}

// Frees the pixels for everyone who shares the texture, not just for the caller.
void ResourcesWrapper::UnloadAsset(const std::shared_ptr<engine::Texture>& assetToUnload) {
    if (!assetToUnload) return;
    // Ours are dropped from the list; either way the pixels are freed (our textures end with
    // their last holder, so "destroying" and "unloading" differ only in the bookkeeping).
    std::erase(_texturesFromBytes, assetToUnload);
    assetToUnload->UnloadData();
}

// Compares pointers, so a texture loaded twice counts as two, and one already unloaded here is no
// longer found.
bool ResourcesWrapper::IsFromBytes(const std::shared_ptr<engine::Texture>& texture) const {
    return std::find(_texturesFromBytes.begin(), _texturesFromBytes.end(), texture) !=
           _texturesFromBytes.end();
}

} // namespace orvanta
