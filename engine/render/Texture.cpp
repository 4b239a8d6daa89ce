/*
 * Turns image and SVG bytes into surfaces and uploads them to an SDL renderer on demand. The
 * static functions produce surfaces or examine SVG text without needing a Texture; Decode and
 * RasteriseSvg wrap their results in one. SVG text is measured, cut to a part and checked by
 * scanning its tags, not by a full XML parser. GetHandle ties the SDL texture to one render target
 * through a weak reference, so another target, or the death of the old one, leads to a new upload.
 * When a reload callback is set, the pixels in memory are dropped after the upload and fetched
 * again when next needed.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// Any format other than ARGB8888 answers false without a look at its pixels. Each row is ANDed
// together, so a single alpha below 255 clears a bit of the top byte: 0xff and 0x80 leave 0x80,
// and the row fails.
bool AllOpaque(const SDL_Surface& s) {
    if (s.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * s.pitch);
        std::uint32_t all = 0xff000000u;
        for (int x = 0; x < s.w; ++x)
            all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

// Takes ownership of raw, which may be null, and gives back an ARGB8888 surface or null. A surface
// already in that format passes through without a copy.
SurfacePtr ToArgb(SDL_Surface* raw) {
    SurfacePtr surface(raw);
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(surface)) {
        // The SVG rasteriser's byte order: swap red and blue where they are and look at the
        // same pixels as ARGB, rather than hold a second copy of a screen-sized picture.
        for (int y = 0; y < surface->h; ++y) {
            // In memory the bytes run red, green, blue, alpha on a little-endian machine. Opaque
            // red, 255 0 0 255, becomes 0 0 255 255, which reads as 0xffff0000 in ARGB.
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < surface->w; ++x)
                std::swap(row[4 * x], row[4 * x + 2]);
        }
        // The view borrows the pixels, so the first surface has to outlive it. Ownership is
        // released only after the view exists; if creating it fails, the first surface is still
        // freed here.
        SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                           surface->pitch, SDL_PIXELFORMAT_ARGB8888));
        if (!view) return nullptr;
        view->userdata = surface.release(); // freed with the view (SdlDeleters)
        return view;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The value of attribute `name` inside the tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must start the tag or follow white space, so a search for "width" does not stop
        // at "stroke-width".
        const bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                              tag[pos - 1] == '\t' || tag[pos - 1] == '\r';
        std::size_t p = pos + name.size();
        while (p < tag.size() &&
               (tag[p] == ' ' || tag[p] == '\n' || tag[p] == '\t' || tag[p] == '\r'))
            ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ')
                ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const std::size_t end = tag.find(quote, p + 1);
                // An absent or unterminated attribute gives a view with null data, while an empty
                // value still points into the tag. SvgPartDocument tells the two apart by that.
                if (end == std::string_view::npos) return {};
                return tag.substr(p + 1, end - p - 1);
            }
        }
        pos = p;
    }
    return {};
}

// Reads up to `count` numbers separated by spaces or commas; a trailing "px" is allowed.
int Numbers(std::string_view text, float* out, int count) {
    int n = 0;
    std::size_t p = 0;
    while (n < count && p < text.size()) {
        while (p < text.size() &&
               (text[p] == ' ' || text[p] == ',' || text[p] == '\n' || text[p] == '\t'))
            ++p;
        if (p >= text.size()) break;
        float v = 0;
        // from_chars does not skip leading white space, hence the loop above. Text that is not a
        // number ends the reading, and the caller sees the shortfall in the returned count.
        auto [end, ec] = std::from_chars(text.data() + p, text.data() + text.size(), v);
        if (ec != std::errc()) break;
        out[n++] = v;
        p = static_cast<std::size_t>(end - text.data());
        if (text.substr(p, 2) == "px") p += 2;
    }
    return n;
}

} // namespace

// The size is kept apart from the surface because GetHandle may drop the pixels after an upload. A
// scale that is zero, negative or NaN becomes 1.
Texture::Texture(SurfacePtr surface, std::string name, float scale)
    : _surface(std::move(surface)), _name(std::move(name)), _scale(scale > 0 ? scale : 1) {
    if (_surface) {
        _width = _surface->w;
        _height = _surface->h;
    }
}

Texture::~Texture() {
    DropHandle();
}

void Texture::DropHandle() {
    // SDL destroys a renderer's textures along with it, so a handle whose owner has expired must
    // only be forgotten; destroying it again would be a double free.
    if (_handle && !_owner.expired()) SDL_DestroyTexture(_handle);
    _handle = nullptr;
    _owner.reset();
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    // Sizes below 1 are raised to 1, and the pixels start fully transparent. If SDL cannot make
    // the surface, the Texture is still returned, but without pixels.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return std::make_shared<Texture>(std::move(s), std::move(name));
}

SurfacePtr Texture::DecodeSurface(std::span<const std::uint8_t> bytes, const std::string& name,
                                  Log& log) {
    if (bytes.empty()) {
        log.Error("image " + name + " is empty");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails. ToArgb passes a null
    // result through to the check below.
    SurfacePtr s = ToArgb(IMG_Load_RW(rw, 1));
    if (!s) log.Error("image " + name + " could not be decoded: " + IMG_GetError());
    return s;
}

// A view box with positive extents wins over width and height. For example, viewBox="0 0 24 24"
// with width="48" measures 24 by 24. Both fallback attributes must be positive, otherwise there is
// no size.
std::optional<Vector2> Texture::SvgSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(start + 4, end - start - 4);
    float v[4] = {};
    if (Numbers(Attribute(tag, "viewBox"), v, 4) == 4 && v[2] > 0 && v[3] > 0)
        return Vector2{v[2], v[3]};
    float w = 0, h = 0;
    if (Numbers(Attribute(tag, "width"), &w, 1) == 1 &&
        Numbers(Attribute(tag, "height"), &h, 1) == 1 && w > 0 && h > 0)
        return Vector2{w, h};
    return std::nullopt;
}

// Returns an empty string when the root tag cannot be found or edited, which RasteriseSvgSurface
// treats as failure.
std::string Texture::SvgPartDocument(std::string_view svg, Vector2 size, PicturePart part) {
    // The root element is given a view box over the part alone, and the part's size.
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return {};
    std::string tag(svg.substr(start + 4, end - start - 4));
    float box[4] = {0, 0, size.x, size.y};
    if (float v[4] = {}; Numbers(Attribute(tag, "viewBox"), v, 4) == 4 && v[2] > 0 && v[3] > 0)
        std::copy(v, v + 4, box);
    // Drop the old view box and size (the attribute, its value and its quotes).
    for (const char* name : {"viewBox", "width", "height", "preserveAspectRatio"}) {
        // Looked up afresh for each name, because every erase shifts the text that earlier views
        // point into.
        const std::string_view value = Attribute(tag, name);
        if (value.data() == nullptr) continue;
        const std::size_t valueAt = static_cast<std::size_t>(value.data() - tag.data());
        const std::size_t nameAt = tag.rfind(name, valueAt);
        if (nameAt == std::string::npos) return {};
        tag.erase(nameAt, valueAt + value.size() + 1 - nameAt);
    }
    // For a box of 0 0 200 100, a size of 200 by 100 and a part with Left 0.5, Top 0, Width 0.5
    // and Height 1, the new box is 100 0 100 100 and the size 100 by 100.
    const float x = box[0] + box[2] * part.Left(), y = box[1] + box[3] * part.Top();
    const float w = box[2] * part.Width(), h = box[3] * part.Height();
    const float width = size.x * part.Width(), height = size.y * part.Height();
    char attributes[256];
    std::snprintf(attributes, sizeof attributes,
                  " viewBox=\"%.4f %.4f %.4f %.4f\" width=\"%.4f\" height=\"%.4f\" preserveAspectRatio=\"none\"", x, y,
                  w, h, width, height);
    std::string out;
    out.reserve(svg.size() + 128);
    out.append(svg.substr(0, start + 4));
    out.append(attributes);
    out.append(tag);
    out.append(svg.substr(end));
    return out;
}

// Returns the first structural fault found, or nullopt when the tags balance. Open element names
// sit on a stack that each closing tag must match: "<svg><g></svg>" gives "</svg> closes <g>".
std::optional<std::string> Texture::SvgDamage(std::string_view s) {
    constexpr std::size_t npos = std::string_view::npos;
    auto nameOf = [](std::string_view tag) {
        std::size_t n = 0;
        while (n < tag.size() && n < 40 && tag[n] != ' ' && tag[n] != '\t' && tag[n] != '\n' && tag[n] != '\r' &&
               tag[n] != '/')
            ++n;
        return std::string(tag.substr(0, n));
    };
    std::vector<std::string> open;
    bool anyElement = false;
    std::size_t i = 0;
    while ((i = s.find('<', i)) != npos) {
        const std::string_view rest = s.substr(i);
        // Comments, character data, declarations and instructions hold no elements.
        bool skipped = false;
        // The order matters: "<!" also matches the start of a comment or CDATA section and would
        // end it at the first '>' inside.
        for (const auto& [start, stop, what] : {std::tuple{"<!--", "-->", "a comment"},
                                                std::tuple{"<![CDATA[", "]]>", "a CDATA section"},
                                                std::tuple{"<?", "?>", "an instruction"},
                                                std::tuple{"<!", ">", "a declaration"}}) {
            if (rest.substr(0, std::string_view(start).size()) != start) continue;
            const std::size_t end = s.find(stop, i + std::string_view(start).size());
            if (end == npos) return std::string("it ends inside ") + what;
            i = end + std::string_view(stop).size();
            skipped = true;
            break;
        }
        if (!skipped) {
            std::size_t j = i + 1;
            char quote = 0;
            // A '>' inside a quoted attribute value does not end the tag, so the open quote is
            // tracked until its twin.
            for (; j < s.size(); ++j) {
                const char c = s[j];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (j >= s.size()) return std::string("it ends inside a tag");
            const std::string_view tag = s.substr(i + 1, j - i - 1);
            if (!tag.empty() && tag.front() == '/') {
                const std::string name = nameOf(tag.substr(1));
                if (open.empty()) return "</" + name + "> closes no element";
                if (open.back() != name) return "</" + name + "> closes <" + open.back() + ">";
                open.pop_back();
            } else {
                anyElement = true;
                // A tag ending in '/' closes itself and never goes on the stack.
                if (tag.empty() || tag.back() != '/') open.push_back(nameOf(tag));
            }
            i = j + 1;
        }
    }
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    if (!anyElement) return std::string("it holds no element");
    return std::nullopt;
}

int Texture::PixelLength(float units, float scale) {
    if (!(scale > 0)) scale = 1;
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// Snaps to steps of 1/64 within 1/64 to 16, so nearly equal scales share one value: 1.37 times 64
// is 87.68, rounded to 88, giving 1.375. Zero, negative and non-finite scales give 1.
float Texture::QuantiseScale(float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return 1;
    return std::clamp(std::round(scale * 64.0f) / 64.0f, 1.0f / 64.0f, 16.0f);
}

SurfacePtr Texture::RasteriseSvgSurface(std::span<const std::uint8_t> bytes, float scale,
                                        const std::string& name, Log& log, PicturePart part) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<Vector2> size = SvgSize(text);
    if (!size) {
        log.Error("SVG " + name + " has no viewBox or size");
        return nullptr;
    }
    // Declared outside the branch because bytes may come to point into it, and the SDL stream
    // reads that memory without copying it.
    std::string partDocument;
    if (!part.IsWhole()) {
        partDocument = SvgPartDocument(text, *size, part);
        if (partDocument.empty()) {
            log.Error("SVG " + name + ": the part to draw cannot be marked in its root element");
            return nullptr;
        }
        size = Vector2{size->x * part.Width(), size->y * part.Height()};
        bytes = {reinterpret_cast<const std::uint8_t*>(partDocument.data()), partDocument.size()};
    }
    const int w = PixelLength(size->x, scale), h = PixelLength(size->y, scale);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, w, h);
    // Unlike IMG_Load_RW above, this loader leaves the stream open for the caller to close.
    SDL_RWclose(rw);
    if (!raw) {
        log.Error("SVG " + name + " could not be rasterised: " + IMG_GetError());
        return nullptr;
    }
    // A surface of the wrong size skips ToArgb, since the blit below converts the format as it
    // copies.
    SurfacePtr s = raw->w == w && raw->h == h ? ToArgb(raw) : SurfacePtr(raw);
    if (!s) return nullptr;
    // nanosvg keeps the aspect ratio; make sure the result has exactly the size asked for.
    if (s->w != w || s->h != h || s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!exact) return nullptr;
        SDL_FillRect(exact.get(), nullptr, 0);
        // Without blending, the blit copies alpha as it is; blending onto the transparent surface
        // would darken half-transparent edges. The picture lands at the top left, any excess is
        // cut and any remainder stays transparent.
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
        SDL_Rect src{0, 0, std::min(s->w, w), std::min(s->h, h)};
        SDL_BlitSurface(s.get(), &src, exact.get(), nullptr);
        s = std::move(exact);
    }
    return s;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                         Log& log) {
    SurfacePtr s = DecodeSurface(bytes, name, log);
    if (!s) return nullptr;
    return std::make_shared<Texture>(std::move(s), std::move(name));
}

std::shared_ptr<Texture> Texture::RasteriseSvg(std::span<const std::uint8_t> bytes, float scale,
                                               std::string name, Log& log) {
    SurfacePtr s = RasteriseSvgSurface(bytes, scale, name, log);
    if (!s) return nullptr;
    return std::make_shared<Texture>(std::move(s), std::move(name), scale);
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes, Log& log) {
    // Decoding comes before any change to the object, so a bad image leaves the old picture in
    // place.
    SurfacePtr s = DecodeSurface(bytes, _name.empty() ? std::string("<texture>") : _name, log);
    if (!s) return false;
    _surface = std::move(s);
    _width = _surface->w;
    _height = _surface->h;
    _scale = 1;
    // Without this, GetHandle would go on returning the old picture's texture for the same target.
    DropHandle();
    ++_version;
    return true;
}

void Texture::SetFilterMode(FilterMode mode) {
    // Remembered even with no live handle; GetHandle applies it to each new one.
    _filter = mode;
    if (_handle && !_owner.expired())
        SDL_SetTextureScaleMode(_handle, mode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                   : SDL_ScaleModeLinear);
}

namespace {

SDL_Texture* MakeHandle(const RenderTarget& target, SDL_Surface& surface) {
    if (target.readable && surface.format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Streaming, so the Renderer can lock it to read the pixels it fills triangles from;
        // on the software renderer that costs what a static texture does.
        SDL_Texture* texture = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h);
        if (texture && SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) == 0)
            return texture;
        if (texture) SDL_DestroyTexture(texture);
    }
    // Also reached when the streaming texture could not be created or filled.
    return SDL_CreateTextureFromSurface(target.renderer, &surface);
}

} // namespace

// Returns the cached handle while the target stays the same, otherwise uploads anew. Null means
// there is no renderer, no pixels, or SDL could not create the texture.
SDL_Texture* Texture::GetHandle(const std::shared_ptr<RenderTarget>& target) {
    if (!target || !target->renderer) return nullptr;
    const std::shared_ptr<RenderTarget> owner = _owner.lock();
    if (_handle && owner == target) return _handle;
    if (!owner) _handle = nullptr; // freed with its renderer
    if (!_surface && _reload) {
        SurfacePtr again = _reload();
        // A reloaded picture of another size is refused, because _width and _height are not
        // updated here.
        if (again && again->w == _width && again->h == _height) _surface = std::move(again);
    }
    if (!_surface) return nullptr; // the pixels were unloaded; nothing to upload again
    // The old handle is given up only once there are pixels to replace it.
    DropHandle();
    _handle = MakeHandle(*target, *_surface);
    if (!_handle) return nullptr;
    _owner = target;
    // Worked out now, while the pixels are still in memory; they may be dropped below.
    _opaque = AllOpaque(*_surface);
    SDL_SetTextureBlendMode(_handle, SDL_BLENDMODE_BLEND);
    _blend = SDL_BLENDMODE_BLEND;
    SetFilterMode(_filter);
    if (_reload) _surface.reset(); // the renderer has its own copy now
    return _handle;
}

} // namespace engine
