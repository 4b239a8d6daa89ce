#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/PicturePart.h"
#include "engine/render/SurfacePtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct SDL_Texture;
#include <SDL_blendmode.h>

namespace engine {

class Log;
struct RenderTarget;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// Pixels for drawing. The pixels live in a surface until the first draw uploads them to the
// renderer; UnloadData frees the surface but keeps the uploaded handle and the size.
// Scale is how many texture pixels make one layout unit (1 for decoded images; the
// rasterisation scale for SVG), so a picture keeps its layout size at every scale.
class Texture {
public:
    explicit Texture(SurfacePtr surface, std::string name = {}, float scale = 1);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A blank (transparent) texture.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // PNG or JPEG bytes. Null (with one log line naming the picture) when they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                           Log& log);
    // SVG bytes rasterised at scale pixels per layout unit (the viewBox gives the layout size).
    static std::shared_ptr<Texture> RasteriseSvg(std::span<const std::uint8_t> bytes, float scale,
                                                 std::string name, Log& log);
    // Decoders that return the surface only (ARGB8888), for packers.
    static SurfacePtr DecodeSurface(std::span<const std::uint8_t> bytes, const std::string& name,
                                    Log& log);
    static SurfacePtr RasteriseSvgSurface(std::span<const std::uint8_t> bytes, float scale,
                                          const std::string& name, Log& log, PicturePart part = {});
    // Layout size of an SVG document: its viewBox, else its width and height attributes.
    static std::optional<Vector2> SvgSize(std::string_view svg);
    // The document with its root element's view box narrowed to the part (of a picture whose
    // layout size is size); empty when the root element cannot be read.
    static std::string SvgPartDocument(std::string_view svg, Vector2 size, PicturePart part);
    // What keeps an SVG document from being whole (it ends inside a tag, an element is never
    // closed ...), or nothing. The rasteriser draws what it can of such a file without a word.
    static std::optional<std::string> SvgDamage(std::string_view svg);
    // Pixels along a side of this many layout units at scale (at least one; a scale that is not
    // positive counts as 1): what the rasteriser makes, so packers can place pictures first.
    static int PixelLength(float units, float scale);
    // Rasterisation scales are rounded so a window size that moves by a pixel reuses the cache.
    static float QuantiseScale(float scale);

    // Replaces the size and pixels with the decoded image; on failure the texture is unchanged.
    bool LoadImage(std::span<const std::uint8_t> bytes, Log& log);

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    float Scale() const { return _scale; }
    // Layout size: pixels divided by the scale.
    Vector2 Size() const {
        return {static_cast<float>(_width) / _scale, static_cast<float>(_height) / _scale};
    }

    FilterMode GetFilterMode() const { return _filter; }
    void SetFilterMode(FilterMode mode);
    // Kept for the game to read back; drawing always clamps.
    WrapMode GetWrapMode() const { return _wrap; }
    void SetWrapMode(WrapMode mode) { _wrap = mode; }

    // Pixels that can be made again (a picture from its file): once uploaded, the surface is
    // freed, so the pixels are not held twice; another renderer (after a resize) makes them
    // again through reload. Unset (the default), the surface stays until UnloadData.
    void SetReload(std::function<SurfacePtr()> reload) { _reload = std::move(reload); }
    bool HasData() const { return _surface != nullptr; }
    // On a renderer that still lives (drawing it costs no upload).
    bool IsUploaded() const { return _handle && !_owner.expired(); }
    // Bytes of its pixels (4 a pixel).
    std::size_t ByteSize() const {
        return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4;
    }
    void UnloadData() { _surface.reset(); }
    const SDL_Surface* GetSurface() const { return _surface.get(); }
    // For writing pixels before the first draw (the upload takes them as they are then).
    SDL_Surface* GetSurface() { return _surface.get(); }
    // Every pixel fully opaque (known once uploaded): drawn without blending when its quads
    // are not faded.
    bool IsOpaque() const { return _opaque; }
    // Bumped whenever the pixels change, so caches built from this texture can tell.
    std::uint64_t Version() const { return _version; }

    // The target's texture, uploaded on first use. Null when there is nothing to draw.
    SDL_Texture* GetHandle(const std::shared_ptr<RenderTarget>& target);

private:
    SurfacePtr _surface;
    std::function<SurfacePtr()> _reload;
    void DropHandle();

    SDL_Texture* _handle = nullptr; // owned by the renderer of _owner while it lives
    std::weak_ptr<RenderTarget> _owner;
    std::string _name;
    int _width = 0;
    int _height = 0;
    float _scale = 1;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    std::uint64_t _version = 0;
    bool _opaque = false;
    SDL_BlendMode _blend = SDL_BLENDMODE_BLEND; // as last set on the handle
    friend class Renderer;
};

} // namespace engine
