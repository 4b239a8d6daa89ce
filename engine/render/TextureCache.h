#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace engine {

class FileSource;
class Log;
class Texture;

// Single pictures by path: PNG and JPEG decoded, SVG rasterised per (file, scale). The cache
// shares a picture while someone holds it and forgets it once nobody does, so the pictures of
// pages that are not shown (and of scales no longer drawn) do not stay in memory; the next
// Load decodes or rasterises again.
class TextureCache {
public:
    TextureCache(std::shared_ptr<const FileSource> files, Log& log);
    ~TextureCache();

    // PNG, JPEG, or SVG at scale 1. Null (logged once per path) when the file is missing or bad.
    std::shared_ptr<Texture> Load(const std::string& path);
    // The SVG at path rasterised at the (quantised) scale.
    std::shared_ptr<Texture> LoadSvg(const std::string& path, float scale);

    int RasterisationCount() const { return _rasterisations; }
    // Pictures alive now and their pixel bytes (decoded or rasterised, not yet freed).
    int LiveCount() const;
    std::size_t LiveBytes() const;
    void Clear() {
        _textures.clear();
        _failed.clear();
    }

private:
    std::shared_ptr<Texture> Get(const std::string& path, float scale, bool svg);

    std::shared_ptr<const FileSource> _files;
    Log* _log;
    using Key = std::pair<std::string, float>;
    std::map<Key, std::weak_ptr<Texture>> _textures;
    std::set<Key> _failed; // logged once; not read again
    std::set<std::string> _damageReported; // SVGs said to be cut short, once each
    int _rasterisations = 0;
};

} // namespace engine
