/*
 * Draws the scene whenever its draw phase fires. Active drawables fill the shared draw list, which
 * is sorted and then submitted in batches, either through SDL or by writing triangles straight
 * into the surface's pixels. Afterwards the scene hears which objects were drawn, and textures
 * needed soon are uploaded. Submitting and notifying both read the sorted order, so sorting must
 * come first. The render target is a shared object that is replaced, not edited, when the SDL
 * renderer changes.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Scene.h"
#include "engine/platform/Backend.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

namespace engine {

// Submit hands SDL a pointer to r as if it were an SDL_Color, so the colour must be four bytes.
static_assert(sizeof(SDL_Color) == 4);
// Checks that those four bytes end exactly where u begins, so a field or padding put between them
// stops the build.
static_assert(offsetof(DrawVertex, r) + 4 == offsetof(DrawVertex, u));

Renderer::Renderer(Scene& scene, SDL_Renderer* target, SDL_Surface* pixels) : _scene(scene) {
    SetTarget(target, pixels);
    _drawHook = scene.DrawPhase.Subscribe([this] { Render(); });
}

Renderer::Renderer(Scene& scene, Backend& backend)
    : Renderer(scene, backend.GetRenderer(), backend.DrawnPixels()) {
    _backend = &backend;
    // Recorded after the target is set from the same backend, so the first FollowBackend does not
    // replace it needlessly.
    _backendGeneration = backend.RendererGeneration();
    // A backend replaces its renderer on a resize, which reaches the scene first thing in the
    // frame: let textures forget the old one before anything can free them this frame.
    _resizeHook = scene.GetScreen().SizeChanged.Subscribe([this](int, int) { FollowBackend(); });
}

// Compares generations, not addresses, because a new renderer may be allocated where the old one
// was. Replacing _target drops this class's hold on the old one, which is how textures notice the
// change.
void Renderer::FollowBackend() {
    if (!_backend || _backend->RendererGeneration() == _backendGeneration) return;
    _backendGeneration = _backend->RendererGeneration();
    _target = std::make_shared<RenderTarget>(
        RenderTarget{_backend->GetRenderer(), _backend->DrawnPixels() != nullptr});
}

SDL_Renderer* Renderer::GetTarget() const {
    return _target ? _target->renderer : nullptr;
}

void Renderer::SetTarget(SDL_Renderer* target, SDL_Surface* pixels) {
    // Stored before the early return: a new surface for the same renderer needs no new target, and
    // keeping the target lets textures keep their handles.
    _pixels = pixels;
    if (_target && _target->renderer == target && _target->readable == (pixels != nullptr))
        return;
    _target = std::make_shared<RenderTarget>(RenderTarget{target, pixels != nullptr});
}

// Gives the surface that triangles may be written to, or null to leave everything to SDL. Both
// accepted formats are 32-bit words with red, green and blue in the same places, so one pixel
// writer serves both.
SDL_Surface* Renderer::DirectPixels() const {
    if (!_directTriangles || !_target || !_target->readable) return nullptr;
    // A window's surface is made again when the window changes size: asked for each frame.
    SDL_Surface* const surface = _backend ? _backend->DrawnPixels() : _pixels;
    // A surface that must be locked (run-length coded) is left to SDL.
    if (!surface || SDL_MUSTLOCK(surface) ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         surface->format->format != SDL_PIXELFORMAT_RGB888))
        return nullptr;
    return surface;
}

// Draws one batch without SDL. Every false return comes before a pixel is written, so the caller
// can give the same batch to SDL without drawing anything twice.
bool Renderer::DrawDirectly(SDL_Surface& surface, SDL_Texture* handle, bool blend,
                            const int* indices, int count, int clip) {
    const auto& vertices = _list.Vertices();
    const std::span<const int> index(indices, static_cast<std::size_t>(count));
    // Most textured batches are upright, and stay SDL's: that is found first.
    if (handle && !SoftwareTriangles::HasTurnedTriangles(vertices, index)) return false;
    if (!SoftwareTriangles::CanFill(vertices, index)) return false;
    PixelRect area{0, 0, surface.w, surface.h};
    if (clip >= 0) {
        const ClipRect& c = _list.Clips()[static_cast<std::size_t>(clip)];
        area = {c.x, c.y, c.width, c.height};
    }
    // SDL's pitch is in bytes and the plane's in pixels: 3200 bytes become 800. It can exceed the
    // width when rows are padded.
    const PixelPlane pixels{static_cast<std::uint32_t*>(surface.pixels), surface.pitch / 4,
                            surface.w, surface.h};
    if (!handle) {
        // SDL queues its drawing; without a flush, earlier items would be painted over these
        // pixels later.
        SDL_RenderFlush(GetTarget());
        SoftwareTriangles::Fill(pixels, area, vertices, index);
        return true;
    }
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    // Only streaming textures can be locked, and the texels are read as 32-bit ARGB, so other
    // textures go back to SDL.
    if (SDL_QueryTexture(handle, &format, &access, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    // What SDL still holds goes into the surface first, so the order of drawing stays.
    SDL_RenderFlush(GetTarget());
    void* texels = nullptr;
    int texPitch = 0;
    // A software renderer's streaming texture locks in place: this reads its pixels.
    if (SDL_LockTexture(handle, nullptr, &texels, &texPitch) != 0) return false;
    SoftwareTriangles::Draw(pixels, area,
                            {static_cast<std::uint32_t*>(texels), texPitch / 4, width, height},
                            blend, vertices, index);
    SDL_UnlockTexture(handle);
    return true;
}

Renderer::~Renderer() = default;

void Renderer::Render() {
    // Also catches a renderer replaced without a size change; with the same generation it costs
    // one comparison.
    FollowBackend();
    const int width = _scene.GetScreen().Width();
    const int height = _scene.GetScreen().Height();
    _list.Begin(width, height);
    SDL_RendererInfo info{};
    const bool software = GetTarget() && SDL_GetRendererInfo(GetTarget(), &info) == 0 &&
                          (info.flags & SDL_RENDERER_SOFTWARE);
    _list.SetTileLimit(software ? DrawList::SoftwareTileLimit : 0);

    _drawables.clear();
    _scene.FindObjectsOfType<Drawable>(_drawables);
    for (Drawable* d : _drawables) {
        if (!d->IsActiveAndEnabled()) continue;
        // An exception ends only that drawable's turn: the geometry it had already added stays in
        // the list, and the others still draw.
        try {
            d->Draw(_list);
        } catch (const std::exception& e) {
            _scene.GetLog().Error(std::string("exception while drawing: ") + e.what(),
                                  d->GetName());
        }
    }
    _list.Sort();
    Submit();
    NotifyDrawn();
    // Runs after Submit, so textures this frame needed are already uploaded and take nothing from
    // the budget.
    UploadSoon();
}

void Renderer::UploadSoon() {
    // Fresh pixel memory costs most of an upload (the allocator maps new pages for each large
    // texture): a few megabytes a frame keep the frame short and still bring a page in soon.
    // A frame that draws nothing (the first page waiting for its art) has nothing to keep
    // smooth, and uploads all.
    const std::size_t budget = _list.Items().empty() ? SIZE_MAX : SoonBytesPerFrame;
    std::size_t bytes = 0;
    for (const DrawList::Soon& soon : _list.GetSoon()) {
        // Checked before each upload, so the last one may overshoot: with a budget of 4 MB and
        // textures of 3 MB, two are uploaded.
        if (bytes >= budget) break;
        if (soon.texture->IsUploaded()) continue;
        // A failed upload adds no bytes; its texture is reported as pending below.
        if (soon.texture->GetHandle(_target)) bytes += soon.texture->ByteSize();
    }
    // A second pass also reaches textures the budget cut off. It only ever sets flags, so several
    // textures can share one, which ends true if any of them is still waiting.
    for (const DrawList::Soon& soon : _list.GetSoon())
        if (!soon.texture->IsUploaded()) *soon.pending = true;
}

void Renderer::Submit() {
    _submits = 0;
    _directSubmits = 0;
    SDL_Renderer* const target = GetTarget();
    if (!target) return;
    SDL_Surface* const direct = DirectPixels();
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    // Clamps first so the cast stays in range, then rounds to nearest: 0.5 gives 127.5 + 0.5 =
    // 128.
    const auto channel = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    SDL_SetRenderDrawColor(target, channel(_clearColor.r), channel(_clearColor.g),
                           channel(_clearColor.b), channel(_clearColor.a));
    SDL_RenderClear(target);
    // Untextured quads (filled rectangles) blend by their vertex alpha.
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);

    const auto& items = _list.Items();
    const auto& order = _list.Order();
    const auto& vertices = _list.Vertices();
    const auto& indices = _list.Indices();
    const auto& clips = _list.Clips();
    // The screen is already cleared, so an empty frame shows the clear colour. The pointers below
    // need a first vertex.
    if (vertices.empty()) return;
    // Position, colour and texture coordinate are read from one interleaved array, each stepping
    // by a whole DrawVertex. The pointers hold only while the list's vertices are not changed.
    const float* xy = &vertices[0].x;
    const auto* color = reinterpret_cast<const SDL_Color*>(&vertices[0].r);
    const float* uv = &vertices[0].u;
    const int stride = static_cast<int>(sizeof(DrawVertex));
    const int vertexCount = static_cast<int>(vertices.size());

    // Matches neither "no clip" (-1) nor an index, so the first batch drawn sets its clip.
    int currentClip = -2;
    std::size_t i = 0;
    while (i < order.size()) {
        const DrawItem& first = items[order[i]];
        SDL_Texture* handle = first.texture ? first.texture->GetHandle(_target) : nullptr;
        std::size_t end = i + 1;
        // Only neighbours in draw order are joined, since reaching further would change what
        // covers what: textures A, A, B, A make three batches. Keys and objects may differ within
        // a batch.
        if (_batching)
            while (end < order.size() && items[order[end]].texture == first.texture &&
                   items[order[end]].clip == first.clip)
                ++end;
        const bool clippedAway =
            first.clip >= 0 && clips[static_cast<std::size_t>(first.clip)].IsEmpty();
        // A textured batch without a handle is skipped, because a null handle would draw it as
        // plain coloured shapes.
        if ((first.texture && !handle) || clippedAway) {
            i = end;
            continue;
        }
        if (first.clip != currentClip) {
            if (first.clip < 0) {
                SDL_RenderSetClipRect(target, nullptr);
            } else {
                const ClipRect& c = clips[static_cast<std::size_t>(first.clip)];
                const SDL_Rect r{c.x, c.y, c.width, c.height};
                SDL_RenderSetClipRect(target, &r);
            }
            currentClip = first.clip;
        }
        const int* idx = indices.data() + first.firstIndex;
        int count = first.indexCount;
        // Indices refer to the whole vertex array, so the runs are joined unchanged: 6 and 12
        // indices make one batch of 18. A single item uses the list's own indices without a copy.
        if (end - i > 1) {
            _batchIndices.clear();
            for (std::size_t k = i; k < end; ++k) {
                const DrawItem& it = items[order[k]];
                _batchIndices.insert(_batchIndices.end(), indices.begin() + it.firstIndex,
                                     indices.begin() + it.firstIndex + it.indexCount);
            }
            idx = _batchIndices.data();
            count = static_cast<int>(_batchIndices.size());
        }
        if (count > 0) {
            if (handle) {
                // An opaque picture drawn unfaded needs no blending: its pixels are copied.
                bool opaque = first.texture->IsOpaque();
                // One vertex with alpha 254 is enough to make the whole batch blend.
                for (int k = 0; opaque && k < count; ++k)
                    opaque = vertices[static_cast<std::size_t>(idx[k])].a == 255;
                const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
                // The texture remembers its last mode, which saves the SDL call when nothing
                // changes.
                if (first.texture->_blend != mode) {
                    SDL_SetTextureBlendMode(handle, mode);
                    first.texture->_blend = mode;
                }
            }
            if (direct && DrawDirectly(*direct, handle,
                                       handle && first.texture->_blend == SDL_BLENDMODE_BLEND,
                                       idx, count, first.clip)) {
                ++_directSubmits;
            } else if (SDL_RenderGeometryRaw(target, handle, xy, stride, color, stride, uv, stride,
                                             vertexCount, idx, count, 4) != 0 &&
                       !_reportedSubmitError) {
                // Logged once per Renderer, as a lasting failure would otherwise fill the log
                // every frame.
                _scene.GetLog().Error(std::string("drawing failed: ") + SDL_GetError());
                _reportedSubmitError = true;
            }
            ++_submits;
        }
        i = end;
    }
    // The clip belongs to the SDL renderer and would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(target, nullptr);
}

void Renderer::NotifyDrawn() {
    const auto& items = _list.Items();
    const auto& order = _list.Order();
    _drawnScratch.clear();
    for (std::uint32_t pos = 0; pos < order.size(); ++pos)
        if (SceneObject* o = items[order[pos]].object) _drawnScratch.emplace_back(o, pos);
    // Each object once, in the order it was first drawn.
    std::sort(_drawnScratch.begin(), _drawnScratch.end());
    _drawnScratch.erase(
        std::unique(_drawnScratch.begin(), _drawnScratch.end(),
                    [](const auto& a, const auto& b) { return a.first == b.first; }),
        _drawnScratch.end());
    std::sort(_drawnScratch.begin(), _drawnScratch.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    _drawn.clear();
    for (const auto& [o, pos] : _drawnScratch)
        _drawn.emplace_back(o);
    // All Refs are made before the first notification, and each is asked again at its turn, so an
    // object that is gone by then is skipped.
    for (const Ref<SceneObject>& r : _drawn)
        if (SceneObject* o = r.Get()) _scene.NotifyDrawn(*o);
}

} // namespace engine
