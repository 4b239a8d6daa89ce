/*
 * Opens a mounted zip as a set of named assets and decodes them on request. Open mounts the
 * archive and records its file list, each Load method finds the real file through RealName and
 * checks its kind, and Close or the destructor unmounts it. The list of names outlives Close, but
 * lookups stop there, so later loads return nothing. Textures are remembered weakly, only so that
 * Close can release their pixels.
 */
#include "framework/resources-loader/AssetBundle.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/resources-loader/YAMLParser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace orvanta {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool HasExtension(std::string_view file, engine::AssetKind kind) {
    const std::string lower = Lower(file);
    for (std::string_view ext : engine::AssetFileSystem::Extensions(kind))
        if (lower.ends_with(ext)) return true;
    return false;
}
} // namespace

AssetBundle::AssetBundle(engine::AssetFileSystem& assets, engine::Log& log, std::string name,
                         std::string mountName)
    : _assets(assets), _log(log), _name(std::move(name)), _mountName(std::move(mountName)) {}

// The file system is held by reference and used here, so it must outlive the bundle.
AssetBundle::~AssetBundle() {
    if (_open) _assets.UnmountArchive(_mountName);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(engine::AssetFileSystem& assets, engine::Log& log,
                                               std::string_view streamingName,
                                               std::string mountName) {
    if (!assets.MountArchive(streamingName, mountName)) return nullptr;
    // "packs/sea.zip" gives the name "sea.zip". A name without a folder is taken whole.
    const std::size_t slash = streamingName.rfind('/');
    std::string name(slash == std::string_view::npos ? streamingName
                                                     : streamingName.substr(slash + 1));
    std::shared_ptr<AssetBundle> bundle(
        new AssetBundle(assets, log, std::move(name), std::move(mountName)));
    // Both lists grow together, so one index means the same file in each. Lower must run before
    // the move empties the string.
    for (std::string& file : assets.List(engine::AssetRoot::Archives, bundle->_mountName)) {
        bundle->_lowerNames.push_back(Lower(file));
        bundle->_realNames.push_back(std::move(file));
    }
    return bundle;
}

// The caller's name may be in any case, but the result is the spelling inside the archive, which
// is what the file reads use. The pointer refers into _realNames and is not owned by the caller.
const std::string* AssetBundle::RealName(std::string_view assetName) const {
    if (!_open) return nullptr;
    const std::string lower = Lower(assetName);
    auto it = std::find(_lowerNames.begin(), _lowerNames.end(), lower);
    return it == _lowerNames.end()
               ? nullptr
               : &_realNames[static_cast<std::size_t>(it - _lowerNames.begin())];
}

std::shared_ptr<engine::Texture> AssetBundle::LoadTexture(std::string_view assetName) {
    const std::string* file = RealName(assetName);
    // An unknown name and a file of another kind give the same empty result, without a log line
    // from here.
    if (!file || !HasExtension(*file, engine::AssetKind::Image)) return nullptr;
    const auto bytes = _assets.ReadFile(engine::AssetRoot::Archives, _mountName + "/" + *file);
    if (!bytes) return nullptr;
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    const std::string label = _name + ":" + *file;
    std::shared_ptr<engine::Texture> texture =
        Lower(*file).ends_with(".svg") ? engine::Texture::RasteriseSvg(data, 1, label, _log)
                                       : engine::Texture::Decode(data, label, _log);
    if (!texture) return nullptr;
    texture->SetName(ResourcesLoaderBase::FileNameWithoutExtension(*file));
    // Every call decodes a new texture. The weak entry does not keep it alive, so a texture its
    // users have dropped is simply skipped in Close.
    _loadedTextures.push_back(texture);
    return texture;
}

std::shared_ptr<engine::AudioClip> AssetBundle::LoadAudioClip(std::string_view assetName) {
    const std::string* file = RealName(assetName);
    if (!file || !HasExtension(*file, engine::AssetKind::Audio)) return nullptr;
    const auto bytes = _assets.ReadFile(engine::AssetRoot::Archives, _mountName + "/" + *file);
    if (!bytes) return nullptr;
    return engine::AudioClip::Decode(ResourcesLoaderBase::FileNameWithoutExtension(*file),
                                     std::as_bytes(std::span(bytes->data(), bytes->size())), _log,
                                     _name + ":" + *file);
}

std::shared_ptr<TextAsset> AssetBundle::LoadTextAsset(std::string_view assetName) {
    const std::string* file = RealName(assetName);
    if (!file || !HasExtension(*file, engine::AssetKind::Text)) return nullptr;
    auto bytes = _assets.ReadFile(engine::AssetRoot::Archives, _mountName + "/" + *file);
    if (!bytes) return nullptr;
    return std::make_shared<TextAsset>(
        TextAsset{ResourcesLoaderBase::FileNameWithoutExtension(*file), std::move(*bytes)});
}

ResourcesLoaderBase::SpriteList AssetBundle::LoadSprites(std::string_view assetName) {
    const std::string* file = RealName(assetName);
    if (!file || !HasExtension(*file, engine::AssetKind::Image)) return {};
    std::optional<std::string> meta;
    std::string metaFile;
    // The metadata name is the picture's full name plus ".meta" and a text extension, as in
    // "sea.png.meta.txt". The first extension that exists wins.
    for (std::string_view ext : engine::AssetFileSystem::Extensions(engine::AssetKind::Text)) {
        metaFile = _mountName + "/" + *file + ".meta" + std::string(ext);
        if (_assets.Exists(engine::AssetRoot::Archives, metaFile)) {
            meta = _assets.ReadFile(engine::AssetRoot::Archives, metaFile);
            break;
        }
    }
    // No metadata means the picture is not a sheet, so the list is empty and the picture is not
    // decoded.
    if (!meta) return {};
    const std::optional<std::vector<SpriteInfo>> records = YAMLParser::ParseSpritesRect(
        *meta, _log, {}, "archive " + _name + ": sprite metadata " + *file + ".meta");
    auto texture = LoadTexture(assetName);
    if (!texture) return {};
    // Metadata that is there but yields no records makes the whole picture one sprite, named after
    // the file.
    if (!records)
        return {ResourcesLoaderBase::WholeSprite(
            texture, ResourcesLoaderBase::FileNameWithoutExtension(*file))};
    return ResourcesLoaderBase::CutSprites(texture, *records, _name + ":" + *file, _log);
}

void AssetBundle::Close(bool unloadAllLoadedObjects) {
    if (!_open) return;
    // Cleared first, so a second Close does nothing and the destructor does not unmount again.
    _open = false;
    _assets.UnmountArchive(_mountName);
    // The texture objects stay with their owners and only their data is released. With false,
    // loaded textures keep their pixels after the archive is gone.
    if (unloadAllLoadedObjects)
        for (auto& weak : _loadedTextures)
            if (auto texture = weak.lock()) texture->UnloadData();
    _loadedTextures.clear();
}

} // namespace orvanta
