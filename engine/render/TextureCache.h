#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class FileSource;
class Log;
class Texture;

// Single pictures by path: PNG and JPEG decoded once, SVG rasterised once per (file, scale).
class TextureCache {
public:
    TextureCache(std::shared_ptr<const FileSource> files, Log& log);
    ~TextureCache();

    // PNG, JPEG, or SVG at scale 1. Null (logged once per path) when the file is missing or bad.
    std::shared_ptr<Texture> Load(const std::string& path);
    // The SVG at path rasterised at the (quantised) scale.
    std::shared_ptr<Texture> LoadSvg(const std::string& path, float scale);

    int RasterisationCount() const { return _rasterisations; }
    void Clear() { _textures.clear(); }

private:
    std::shared_ptr<Texture> Get(const std::string& path, float scale, bool svg);

    std::shared_ptr<const FileSource> _files;
    Log* _log;
    std::map<std::pair<std::string, float>, std::shared_ptr<Texture>>
        _textures; // null marks a failure
    int _rasterisations = 0;
};

} // namespace engine
