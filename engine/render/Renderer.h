#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Backend;
class Drawable;
class Scene;
struct RenderTarget;
class SceneObject;

// Draws the scene onto an SDL renderer (a window's or a software one over a surface) in the
// scene's draw phase: collects every active Drawable, sorts the draw list once, clips per
// item and submits with SDL_RenderGeometryRaw, then tells each drawn object. Presenting the
// frame is the backend's job.
//
// With batching on, consecutive items with the same texture and clip go to SDL in one call.
// On a software renderer whose surface it is given, it fills turned and sheared textured
// triangles and untextured ones into the surface itself (SoftwareTriangles), faster than SDL.
class Renderer {
public:
    // pixels: the surface a software target draws into, if the caller has it.
    Renderer(Scene& scene, SDL_Renderer* target, SDL_Surface* pixels = nullptr);
    // Follows the backend's renderer, which it may replace (the offscreen one on resize).
    Renderer(Scene& scene, Backend& backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetBatching(bool enabled) { _batching = enabled; }
    bool IsBatching() const { return _batching; }
    void SetClearColor(Color color) { _clearColor = color; }
    SDL_Renderer* GetTarget() const;
    // Draw on another SDL renderer from now on; textures upload again.
    void SetTarget(SDL_Renderer* target, SDL_Surface* pixels = nullptr);
    // Whether turned and untextured triangles are filled here when the target's pixels are
    // known (on by default); off, SDL fills them.
    void SetDirectTriangles(bool enabled) { _directTriangles = enabled; }

    // What the draw phase runs; public so a caller can draw a scene it does not step.
    void Render();

    const DrawList& GetDrawList() const { return _list; }
    // SDL geometry submissions of the last frame.
    int LastSubmitCount() const { return _submits; }
    // Of those, the ones whose triangles were filled here rather than by SDL.
    int LastDirectCount() const { return _directSubmits; }
    // Of the textures the draw list wants soon, at least one and up to about this many bytes
    // are uploaded a frame, after the frame is drawn (all of them when it draws nothing).
    static constexpr std::size_t SoonBytesPerFrame = 6u << 20;

private:
    void FollowBackend();
    void UploadSoon();
    void Submit();
    void NotifyDrawn();
    // The target's pixels when turned and untextured triangles are filled here this frame.
    SDL_Surface* DirectPixels() const;
    bool DrawDirectly(SDL_Surface& surface, SDL_Texture* handle, bool blend, const int* indices,
                      int count, int clip);

    Scene& _scene;
    std::shared_ptr<RenderTarget> _target;
    Backend* _backend = nullptr;
    SDL_Surface* _pixels = nullptr; // without a backend
    bool _directTriangles = true;
    std::uint64_t _backendGeneration = 0;
    Subscription _drawHook;
    Subscription _resizeHook;
    DrawList _list;
    Color _clearColor{0, 0, 0, 1};
    bool _batching = false;
    int _submits = 0;
    int _directSubmits = 0;
    bool _reportedSubmitError = false;
    std::vector<Drawable*> _drawables;
    std::vector<int> _batchIndices;
    std::vector<std::pair<SceneObject*, std::uint32_t>> _drawnScratch;
    std::vector<Ref<SceneObject>> _drawn;
};

} // namespace engine
