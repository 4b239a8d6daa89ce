/*
 * Serves textures by trying a path under each known image extension, decoding the raw bytes and
 * taking the wrap mode from the metadata text beside them. ExtractSprites then cuts such a texture
 * by its sprite metadata, or makes one sprite of the whole picture, and records path, texture and
 * sprites in a table. Later requests for that path, for the texture or for its sprites, are
 * answered from the table until the texture is unloaded. Loading a texture alone records nothing,
 * so without an extraction each load decodes again.
 */
#include "framework/resources-loader/ResourcesLoaderBytes.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/resources-loader/YAMLParser.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace orvanta {

ResourcesLoaderBytes::ResourcesLoaderBytes(const engine::AssetFileSystem& assets, engine::Log& log,
                                           engine::NumberFormat format)
    : ResourcesLoaderBase(assets, log), _format(format) {}

// The pointer leads into the vector, so it is only good until an entry is added or erased.
const ResourcesLoaderBytes::Entry* ResourcesLoaderBytes::Find(std::string_view path) const {
    auto it = std::find_if(_texturesFromBytes.begin(), _texturesFromBytes.end(),
                           [&](const Entry& e) { return e.path == path; });
    return it == _texturesFromBytes.end() ? nullptr : &*it;
}

std::shared_ptr<engine::AudioClip> ResourcesLoaderBytes::LoadAudioClip(std::string_view path) {
    return LoadResourceAudioClip(path);
}

std::shared_ptr<TextAsset> ResourcesLoaderBytes::LoadTextAsset(std::string_view path) {
    return LoadResourceText(path);
}

std::shared_ptr<engine::Texture> ResourcesLoaderBytes::LoadTexture(std::string_view path) {
    if (const Entry* entry = Find(path)) return entry->texture;
    std::optional<std::vector<std::byte>> bytes;
    // The order of the list is the priority: with both "x.png" and "x.jpg" present, the first one
    // wins.
    for (std::string_view ext : ImageExtensions) {
        // The first name that exists is taken, even if it cannot be read.
        const std::string name = std::string(path) + std::string(ext);
        if (!GetAssets().Resolve(name, engine::AssetKind::Text)) continue;
        bytes = GetAssets().LoadBytes(name);
        // An empty buffer marks a name that exists but gave no bytes. It keeps this case apart
        // from the exception below, which is for a path found under no extension.
        if (!bytes) bytes.emplace();
        break;
    }
    if (!bytes) throw std::invalid_argument("Incorrect asset name:" + std::string(path));

    auto texture = engine::Texture::Create(2, 2, FileNameWithoutExtension(path));
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    // Always the ".png" text, whichever extension the picture came under.
    texture->SetWrapMode(ReadWrapModeFromMeta(std::string(path) + ".png.meta"));
    // A picture that does not decode leaves the blank 2x2 texture (the decoder logs it).
    texture->LoadImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), GetLog());
    return texture;
}

ResourcesLoaderBase::SpriteList
ResourcesLoaderBytes::ExtractSprites(std::string_view path,
                                     const std::shared_ptr<engine::Texture>& texture) {
    // A recorded path returns its first result, even when the texture passed in now is a different
    // one.
    if (const Entry* entry = Find(path)) return entry->sprites;
    if (!texture) {
        GetLog().Error("sprites of " + std::string(path) +
                       " asked for without a texture; none made");
        return {};
    }
    std::optional<std::vector<SpriteInfo>> records;
    std::string sheet;
    for (std::string_view ext : ImageExtensions) {
        sheet = std::string(path) + std::string(ext) + ".meta";
        // The outer optional says whether the text exists, the inner one whether it lists sprites.
        // A text with an empty list therefore does not stop the search; if no other extension has
        // records, the whole picture becomes one sprite.
        if (auto meta = ReadMeta(sheet); meta && *meta) {
            records = std::move(*meta);
            break;
        }
    }
    SpriteList sprites;
    if (records) {
        // The loop stopped at the match, so sheet still holds the metadata name that supplied the
        // records, and the log can name it.
        sprites = CutSprites(texture, *records, sheet, GetLog());
    } else {
        // Pixels per unit are read (and checked) but our sprites take theirs from the texture.
        ReadSpriteSizeFromMeta(std::string(path) + ".meta");
        sprites.push_back(WholeSprite(texture, FileNameWithoutExtension(path)));
    }
    // The result is recorded even if every record was rejected, so repeated requests neither parse
    // the text again nor repeat the warnings.
    _texturesFromBytes.push_back({std::string(path), texture, sprites});
    return sprites;
}

void ResourcesLoaderBytes::Unload(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return;
    auto it = std::find_if(_texturesFromBytes.begin(), _texturesFromBytes.end(),
                           [&](const Entry& e) { return e.texture == texture; });
    // The entry goes before the pixels do; otherwise the next load of this path would return the
    // emptied texture from the table.
    if (it != _texturesFromBytes.end()) _texturesFromBytes.erase(it);
    texture->UnloadData();
}

std::optional<std::optional<std::vector<SpriteInfo>>>
ResourcesLoaderBytes::ReadMeta(const std::string& name) const {
    const auto text = GetAssets().LoadText(name);
    if (!text) return std::nullopt;
    return YAMLParser::ParseSpritesRect(*text, GetLog(), _format, "sprite metadata " + name);
}

engine::WrapMode ResourcesLoaderBytes::ReadWrapModeFromMeta(const std::string& name) const {
    const auto text = GetAssets().LoadText(name);
    return text ? YAMLParser::ParseWrapMode(*text) : engine::WrapMode::Clamp;
}

float ResourcesLoaderBytes::ReadSpriteSizeFromMeta(const std::string& name) const {
    constexpr float Default = 100;
    const auto text = GetAssets().LoadText(name);
    if (!text) return Default;
    if (const std::optional<float> size = YAMLParser::ParseSpriteSize(*text, _format)) return *size;
    GetLog().Error("sprite metadata " + name +
                   ": no readable \"spritePixelsToUnits:\" line; 100 pixels per unit are used");
    return Default;
}

} // namespace orvanta
