#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBorder.h"
#include "engine/render/SurfacePtr.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FileSource;
class Log;
class Texture;
class WorkerPool;
template <class T> class Prepared;

// A folder of SVG (or PNG / JPEG) pictures addressed by name (the file name without its
// extension), rasterised at one scale and packed into as few textures as practical.
//
// Widgets ask for the scale they are drawn at each frame (RequestScale); ApplyRequestedScale
// moves to the largest one once it has held for a few frames, so a resize re-rasterises once
// it settles and an animated scale does not re-rasterise every frame. Packings of earlier
// scales are kept while they are still wanted now and then (an animation going back and
// forth costs nothing); one not drawn for UnusedPackingFrames drawn frames is let go. Large
// packings (more than KeptPreviousBytes of pages) are not worth the memory and go at once.
//
// A page that shows the atlas holds it (Hold / Release, counted, so an atlas two pages share
// stays while either shows). The first hold packs again, on a worker thread, at the scale it
// was last drawn at; the last release lets every packing go. A held atlas with a zoom (the
// largest zoom its pictures reach, set by the page that animates them) is packed at the scale
// its widgets first ask for times that zoom and only ever moves up: a toy's zoom scales its
// quads, not the packing. Without a zoom the packing follows the drawn scale once it settles.
// An atlas nobody holds is packed when first drawn and kept.
//
// Nine-slice borders come from SetBorder or from an optional "borders.txt" in the folder, one
// sprite a line: name left bottom right top (layout units).
class Atlas {
public:
    Atlas(std::string folder, std::shared_ptr<const FileSource> files, Log& log);
    // Pictures from several folders in one atlas (a character's parts and the hats that all
    // its skeletons share): named after the first, the first folder's picture wins a name.
    Atlas(std::vector<std::string> folders, std::shared_ptr<const FileSource> files, Log& log);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    const std::string& GetName() const { return _name; }
    const std::string& GetFolder() const { return _folder; }
    int SpriteCount() const { return static_cast<int>(_entries.size()); }
    std::vector<std::string> GetSpriteNames() const;
    bool HasSprite(std::string_view name) const;
    // Layout size of a sprite without rasterising anything.
    std::optional<Vector2> GetSpriteSize(std::string_view name) const;
    void SetBorder(std::string_view name, SpriteBorder border);

    float GetScale() const { return _scale; }
    // Quantised (Texture::QuantiseScale). The packing happens at the next GetSprite.
    void SetScale(float scale);
    // The sprite at the current scale; null (with one log line per name) when it is missing.
    const Sprite* GetSprite(std::string_view name);

    void RequestScale(float scale);
    void ApplyRequestedScale();

    void Hold();
    void Release();
    int HoldCount() const { return _holds; }
    // The largest factor over their first drawn size its sprites are shown at (a picked-up
    // toy's zoom, a popup's overshoot); 1 by default.
    void SetZoom(float zoom) { _zoom = zoom >= 1 ? zoom : 1; }
    float GetZoom() const { return _zoom; }
    // Pictures never drawn larger than their first size (a stage's lights, a board): a packing
    // with the zoom makes them at the drawn scale, not the zoomed one. Before the first packing.
    void SetUnzoomed(const std::vector<std::string>& names);
    // Where packing goes ahead of need; without workers the first draw packs.
    void SetWorkers(std::weak_ptr<WorkerPool> workers) { _workers = std::move(workers); }
    // True while a packing made ahead of need is not finished yet.
    bool IsPreparing() const;
    // True once something can be drawn without waiting for a packing.
    bool HasPacking() const;
    // Before a first showing, with workers: packed there at the scale its page expects to
    // draw it at (times the zoom). The scale drawn then still decides what is kept.
    void PrepareAt(float scale);
    // Pixel bytes of the packings kept now.
    std::size_t LiveBytes() const;
    // From now on the atlas draws these sprites, cut from a sheet decoded elsewhere, at every
    // scale instead of rasterising its pictures; borders and sizes follow the sheet. Applied
    // only when the sheet has a sprite for every picture: otherwise nothing changes and the
    // names it lacks are returned.
    std::vector<std::string> UseSheet(const std::vector<std::shared_ptr<Sprite>>& sprites);
    bool UsesSheet() const { return _sheet != nullptr; }
    // About 130 ms: the turning point of an animation (a popup's bounce, a pulse) stays within
    // one scale step for four or five frames, and is not worth a packing.
    static constexpr int SettleFrames = 8;
    static constexpr int UnusedPackingFrames = 600;
    static constexpr std::size_t KeptPreviousBytes = 2u << 20;
    // With workers, a requested scale down to this fraction of the packed one is drawn from it.
    static constexpr float KeptDownscale = 0.8f;
    static bool DrawnFromLarger(float want, float packed) {
        return want < packed && want >= packed * KeptDownscale;
    }

    // How many pictures have been rasterised from SVG so far.
    int RasterisationCount() const { return _rasterisations; }
    int PageCount();
    const std::vector<std::shared_ptr<Texture>>& GetPages();
    // Changes whenever the current packing changes (scale switch, new border).
    std::uint64_t Generation() const { return _generation; }

private:
    struct Entry;
    struct Packing;
    struct Packed;

    void AddFolder(const std::string& folder, std::optional<std::vector<std::uint8_t>>& borders);
    void ApplyBorders(const std::optional<std::vector<std::uint8_t>>& borders);
    const Entry* FindEntry(std::string_view name) const;
    Packing& Current();
    std::unique_ptr<Packing> Pack(float scale);
    // The pictures rasterised and placed on their pages: no Atlas state, so a worker can run it.
    static Packed PackSurfaces(const std::vector<std::shared_ptr<Entry>>& entries, float scale,
                               float unzoomedScale, const std::string& name, Log& log);
    // The scale of the unzoomed pictures in a packing at this scale, the current one (_scaleZoom
    // is what the current scale includes of the zoom).
    float UnzoomedScale(float scale) const;
    // The scale to pack at next, and the zoom it includes.
    void SetPackScale(float scale, float includedZoom);
    std::unique_ptr<Packing> Adopt(Packed packed, float scale);
    void StartPreparing(float scale);
    void ChooseScale();
    // With workers, the chosen scale is packed there as soon as it is chosen.
    void PrepareAhead();
    bool HasPackingAt(float scale) const;
    // Keeps a new packing (the oldest goes past KeptScales); KeepPrepared takes the one made ahead.
    void Keep(std::unique_ptr<Packing> packing);
    void KeepPrepared();
    static SurfacePtr Rasterise(const Entry& entry, float scale, Log& log);

    std::string _folder;
    std::string _name;
    std::shared_ptr<const FileSource> _files;
    Log* _log;
    std::vector<std::shared_ptr<Entry>> _entries; // shared with the pages that redraw them
    std::unordered_map<std::string, std::size_t> _index;
    std::vector<std::unique_ptr<Packing>> _packings; // most recently used last
    std::unique_ptr<Packing> _sheet;                 // fixed sprites, when UseSheet took them
    std::vector<std::string> _reportedMissing;
    const std::vector<std::shared_ptr<Texture>> _noPages;
    float _scale = 1;
    float _requested = 0;
    float _pendingScale = 0;
    int _pendingFrames = 0;
    int _rasterisations = 0;
    std::uint64_t _generation = 1;
    int _holds = 0;
    float _zoom = 1;
    float _scaleZoom = 1; // of the zoom, what _scale includes
    bool _packedOnce = false;
    std::weak_ptr<WorkerPool> _workers;
    std::shared_ptr<Prepared<Packed>> _preparing;
    float _preparingScale = 0;
    static constexpr std::size_t KeptScales = 3;
};

} // namespace engine
