/*
 * Implements what the concrete loaders share: releasing assets, turning paths into names, reading
 * from the resources folder and cutting textures into sprites. The load helpers ask the asset file
 * system for data, return null when it has none, and keep no cache of their own. The Unload
 * overloads for shared assets end in the virtual ReleaseUnusedAssets, so that a derived loader
 * with a cache can prune it there, while scene objects and components are destroyed through the
 * scene that owns them.
 */
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>

namespace orvanta {

ResourcesLoaderBase::ResourcesLoaderBase(const engine::AssetFileSystem& assets, engine::Log& log)
    : _assets(assets), _log(log) {}

ResourcesLoaderBase::~ResourcesLoaderBase() = default;

void ResourcesLoaderBase::Unload(const std::shared_ptr<engine::Texture>& texture) {
    // Frees the pixels; widgets that still hold the texture keep a valid (empty) object.
    if (texture) texture->UnloadData();
    // The base hook does nothing; a caching loader overrides it. The caller still holds its
    // reference at this point, so a weak cache entry for this very texture has not expired yet.
    ReleaseUnusedAssets();
}

void ResourcesLoaderBase::Unload(const std::shared_ptr<engine::AudioClip>&) {
    // A clip's samples go with its last holder.
    ReleaseUnusedAssets();
}

void ResourcesLoaderBase::Unload(const std::shared_ptr<AssetBundle>&) {
    ReleaseUnusedAssets();
}

void ResourcesLoaderBase::Unload(engine::SceneObject& object) {
    object.GetScene().Destroy(object);
}

void ResourcesLoaderBase::Unload(engine::Component& component) {
    component.GetScene().Destroy(component);
}

std::string ResourcesLoaderBase::FileNameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    // A dot in first place is part of the name, so ".meta" stays whole. Only the last extension
    // goes: "sheet.png.meta" gives "sheet.png".
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

std::string ResourcesLoaderBase::WithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // The folder part keeps its trailing slash so the two pieces can simply be joined; a dot in a
    // folder name is never taken for an extension.
    const std::string dir =
        slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
    return dir + FileNameWithoutExtension(path);
}

std::shared_ptr<engine::Texture>
ResourcesLoaderBase::LoadResourceTexture(std::string_view path) const {
    const auto file = _assets.Resolve(path, engine::AssetKind::Image);
    if (!file) return nullptr;
    const auto bytes = _assets.ReadFile(engine::AssetRoot::Resources, *file);
    if (!bytes) return nullptr;
    // This is a view, not a copy: bytes has to stay alive until the decoding below is done.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size());
    std::string name = FileNameWithoutExtension(path);
    // The resolved file name decides the decoder, since the requested path normally has no
    // extension.
    if (file->ends_with(".svg"))
        return engine::Texture::RasteriseSvg(data, 1, std::move(name), _log);
    auto texture = engine::Texture::Decode(data, *file, _log);
    if (texture) texture->SetName(std::move(name));
    return texture;
}

std::shared_ptr<engine::AudioClip>
ResourcesLoaderBase::LoadResourceAudioClip(std::string_view path) const {
    return _assets.LoadAudioClip(path);
}

std::shared_ptr<TextAsset> ResourcesLoaderBase::LoadResourceText(std::string_view path) const {
    auto text = _assets.LoadText(path);
    if (!text) return nullptr;
    return std::make_shared<TextAsset>(TextAsset{FileNameWithoutExtension(path), std::move(*text)});
}

ResourcesLoaderBase::SpriteList
ResourcesLoaderBase::CutSprites(const std::shared_ptr<engine::Texture>& texture,
                                const std::vector<SpriteInfo>& records, std::string_view sheetName,
                                engine::Log& log) {
    SpriteList sprites;
    if (!texture) return sprites;
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    for (const SpriteInfo& r : records) {
        const engine::Rect rect = r.Rect;
        // Touching the edge is allowed: on a texture 64 wide, x 32 with width 32 ends at 64 and is
        // kept, while width 33 is left out.
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.XMax() > w ||
            rect.YMax() > h) {
            log.Warning("sprite sheet " + std::string(sheetName) + ": the sprite \"" + r.Name +
                        "\" does not lie inside the " + std::to_string(texture->Width()) + "x" +
                        std::to_string(texture->Height()) + " texture; left out");
            continue;
        }
        // Our sprites measure from the top; the records from the bottom.
        const engine::Rect fromTop{rect.x, h - rect.YMax(), rect.width, rect.height};
        // With a texture 100 high, a record at y 10 and height 20 has its upper edge at 30, so it
        // starts 100 - 30 = 70 from the top. The pivot is the centre of the sprite.
        sprites.push_back(std::make_shared<engine::Sprite>(texture, fromTop, r.Name,
                                                           engine::Vector2{0.5f, 0.5f}));
    }
    return sprites;
}

std::shared_ptr<engine::Sprite>
ResourcesLoaderBase::WholeSprite(const std::shared_ptr<engine::Texture>& texture,
                                 std::string name) {
    // A rectangle covering the full height is the same measured from the top or the bottom, so no
    // flip is needed here.
    const engine::Rect all{0, 0, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height())};
    return std::make_shared<engine::Sprite>(texture, all, std::move(name),
                                            engine::Vector2{0.5f, 0.5f});
}

} // namespace orvanta
