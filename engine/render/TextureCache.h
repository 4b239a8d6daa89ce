#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/SurfacePtr.h"
#include "engine/render/PicturePart.h"

namespace engine {

class FileSource;
class Log;
class Texture;
class WorkerPool;
template <class T> class Prepared;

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
    // The SVG at path rasterised at the (quantised) scale; one being prepared is finished (or
    // waited for) first, so it is never handed out half-made.
    std::shared_ptr<Texture> LoadSvg(const std::string& path, float scale, PicturePart part = {});
    // Starts rasterising the SVG on a worker, ahead of the LoadSvg that will want it. Nothing
    // when it is alive already or no workers are set.
    void PrepareSvg(const std::string& path, float scale, PicturePart part = {});
    // True while the picture is being prepared and not finished yet.
    bool IsPreparing(const std::string& path, float scale, PicturePart part = {}) const;
    // Drops preparations nobody took (their page was left before showing them).
    void CancelPreparing(const std::string& path, float scale, PicturePart part = {});
    // The cache keeps the pool (jobs never hold the cache, so the pool is never let go on one
    // of its own threads).
    void SetWorkers(std::shared_ptr<WorkerPool> workers) { _workers = std::move(workers); }
    bool HasWorkers() const { return _workers != nullptr; }

    int RasterisationCount() const { return _rasterisations; }
    // Pictures alive now and their pixel bytes (decoded or rasterised, not yet freed).
    int LiveCount() const;
    std::size_t LiveBytes() const;
    void Clear();

private:
    std::shared_ptr<Texture> Get(const std::string& path, float scale, bool svg, PicturePart part = {});

    std::shared_ptr<const FileSource> _files;
    Log* _log;
    using Key = std::tuple<std::string, float, PicturePart>;
    std::map<Key, std::weak_ptr<Texture>> _textures;
    std::set<Key> _failed; // logged once; not read again
    std::map<Key, std::shared_ptr<Prepared<SurfacePtr>>> _preparing;
    std::shared_ptr<WorkerPool> _workers;
    std::set<std::string> _damageReported; // SVGs said to be cut short, once each
    int _rasterisations = 0;
};

} // namespace engine
