/*
 * Hands out shared textures by path, scale and part while holding them only weakly, so callers
 * decide how long a picture lives. Load and LoadSvg both end in Get, which tries the remembered
 * failures, the living textures, a preparation begun by PrepareSvg, and then the file. PrepareSvg
 * and LoadSvg must be given the same path, part and quantised scale, since that key is how the
 * prepared surface is found again. A failed key stays failed until Clear.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Prepared.h"
#include "engine/render/FileSource.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
bool IsSvg(const std::string& path) {
    return path.size() >= 4 && (path.ends_with(".svg") || path.ends_with(".SVG"));
}
} // namespace

TextureCache::TextureCache(std::shared_ptr<const FileSource> files, Log& log)
    : _files(std::move(files)), _log(&log) {}

TextureCache::~TextureCache() {
    Clear();
}

// Textures that callers still hold live on, but the next Load of such a picture makes a second
// copy. Emptying the failures lets missing or bad files be tried again; the damage reports stay,
// so those warnings are not repeated.
void TextureCache::Clear() {
    for (auto& [key, job] : _preparing)
        job->Cancel();
    _preparing.clear();
    _textures.clear();
    _failed.clear();
}

void TextureCache::PrepareSvg(const std::string& path, float scale, PicturePart part) {
    const Key key{path, Texture::QuantiseScale(scale), part};
    const std::shared_ptr<WorkerPool>& workers = _workers;
    // Get turns a failed key away before it looks for a job, so preparing one would be wasted
    // work.
    if (!workers || !_files || _failed.contains(key) || _preparing.contains(key)) return;
    if (auto it = _textures.find(key); it != _textures.end() && !it->second.expired()) return;
    // The file is read here; only the rasterising runs on the worker.
    std::optional<std::vector<std::uint8_t>> bytes = _files->Read(path);
    if (!bytes) return; // LoadSvg logs it
    if (!_damageReported.contains(path))
        if (auto damage = Texture::SvgDamage({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
            _damageReported.insert(path);
            _log->Warning("SVG " + path + " is not whole (" + *damage + "); what could be read is shown");
        }
    // The job owns the bytes and its own copies of path, scale and part, so it needs nothing of
    // the caller's after this returns. Its scale comes from the key, the same one Get later gives
    // the Texture.
    _preparing.emplace(key, Prepared<SurfacePtr>::Start(
                                [bytes = std::move(*bytes), scale = std::get<1>(key), path, part](Log& log) {
                                    return Texture::RasteriseSvgSurface(bytes, scale, path, log, part);
                                },
                                workers.get()));
}

bool TextureCache::IsPreparing(const std::string& path, float scale, PicturePart part) const {
    const auto it = _preparing.find(Key{path, Texture::QuantiseScale(scale), part});
    // False also for a finished preparation that LoadSvg has yet to collect.
    return it != _preparing.end() && !it->second->Ready();
}

void TextureCache::CancelPreparing(const std::string& path, float scale, PicturePart part) {
    const auto it = _preparing.find(Key{path, Texture::QuantiseScale(scale), part});
    if (it == _preparing.end()) return;
    it->second->Cancel();
    _preparing.erase(it);
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path) {
    // Decoded images have no rasterisation scale, so a.png is keyed with 0 and a.svg with 1.
    return IsSvg(path) ? Get(path, 1, true) : Get(path, 0, false);
}

std::shared_ptr<Texture> TextureCache::LoadSvg(const std::string& path, float scale, PicturePart part) {
    return Get(path, Texture::QuantiseScale(scale), true, part);
}

std::shared_ptr<Texture> TextureCache::Get(const std::string& path, float scale, bool svg, PicturePart part) {
    const Key key{path, scale, part};
    if (_failed.contains(key)) return nullptr;
    if (auto it = _textures.find(key); it != _textures.end()) {
        if (auto alive = it->second.lock()) return alive;
        _textures.erase(it);
    }
    std::shared_ptr<Texture> texture;
    if (auto job = _preparing.find(key); job != _preparing.end()) {
        // Taken out of the map first, so a preparation is used once; if it yields no surface, the
        // key ends up in _failed.
        std::shared_ptr<Prepared<SurfacePtr>> prepared = std::move(job->second);
        _preparing.erase(job);
        ++_rasterisations;
        if (SurfacePtr surface = std::move(prepared->Get(*_log)))
            texture = std::make_shared<Texture>(std::move(surface), path, scale);
    } else if (std::optional<std::vector<std::uint8_t>> bytes =
                   _files ? _files->Read(path) : std::nullopt;
               !bytes) {
        _log->Error("cannot read the picture " + path);
    } else if (svg) {
        if (!_damageReported.contains(path))
            if (auto damage = Texture::SvgDamage({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
                _damageReported.insert(path);
                _log->Warning("SVG " + path + " is not whole (" + *damage + "); what could be read is shown");
            }
        ++_rasterisations;
        if (SurfacePtr surface = Texture::RasteriseSvgSurface(*bytes, scale, path, *_log, part))
            texture = std::make_shared<Texture>(std::move(surface), path, scale);
    } else {
        texture = Texture::Decode(*bytes, path, *_log);
    }
    // The reload shares the file source, so it still works for a texture that outlives the cache;
    // the log is a plain pointer and must outlive the texture. files is not null here, because a
    // texture exists only after a successful read.
    if (texture) {
        // Read from the file again only if another renderer needs the pixels.
        texture->SetReload([files = _files, log = _log, path, scale, svg, part]() -> SurfacePtr {
            auto again = files->Read(path);
            if (!again) return nullptr;
            return svg ? Texture::RasteriseSvgSurface(*again, scale, path, *log, part)
                       : Texture::DecodeSurface(*again, path, *log);
        });
    }
    if (texture) {
        // Forget entries whose pictures are gone, so the map does not grow with every scale.
        std::erase_if(_textures, [](const auto& entry) { return entry.second.expired(); });
        // emplace leaves an existing key alone, so it relies on the expired entry having been
        // erased already.
        _textures.emplace(key, texture);
    } else {
        _failed.insert(key);
    }
    return texture;
}

// Expired entries stay in the map until the next successful load, so its size can be too high.
int TextureCache::LiveCount() const {
    int count = 0;
    for (const auto& [key, weak] : _textures)
        if (!weak.expired()) ++count;
    return count;
}

std::size_t TextureCache::LiveBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, weak] : _textures)
        if (const auto texture = weak.lock())
            bytes += texture->ByteSize();
    return bytes;
}

} // namespace engine
