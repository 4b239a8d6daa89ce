#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/ClipRect.h"
#include "engine/render/DrawKey.h"
#include "engine/render/DrawVertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class SceneObject;
class Texture;

// One textured run of triangles with its sort key and clip.
struct DrawItem {
    DrawKey key;
    Texture* texture = nullptr; // null draws the vertex colour only
    int clip = -1;              // index into the clip list, -1 for none
    SceneObject* object = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    std::uint32_t sequence = 0;
};

// What one frame draws. Positions come in world pixels (origin at the screen centre, y up)
// and are stored in SDL's top-left, y-down pixels. Consecutive quads with the same texture,
// key, clip and object join one item. Buffers keep their capacity from frame to frame.
class DrawList {
public:
    static constexpr int NoClip = -1;

    void Begin(int screenWidth, int screenHeight);
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    Vector2 ToScreen(Vector2 world) const {
        return {world.x + static_cast<float>(_width) * 0.5f,
                static_cast<float>(_height) * 0.5f - world.y};
    }

    // A clip from a world rectangle; returns its index for AddQuad.
    int AddClip(Rect worldRect);
    // Corners and texture coordinates in the same order (bottom-left, top-left, top-right,
    // bottom-right); texture coordinates are normalised with v down.
    void AddQuad(Texture* texture, DrawKey key, int clip, SceneObject* object,
                 const Vector2 (&world)[4], const Vector2 (&uv)[4], Color color);
    // Triangles with their own vertices (already in world pixels); indices count from 0.
    void AddMesh(Texture* texture, DrawKey key, int clip, SceneObject* object,
                 std::span<const Vector2> world, std::span<const Vector2> uv, Color color,
                 std::span<const int> indices);

    // SDL's software renderer overflows (and crashes) on textured triangles whose screen area
    // times the texture's size is too large; with a limit set, such quads are cut into tiles.
    // 0 turns it off.
    void SetTileLimit(double areaTimesTexels) { _tileLimit = areaTimesTexels; }
    static constexpr double SoftwareTileLimit = 2.0e8;

    // A texture (not null) not drawn this frame but about to be (a page waiting to show): the
    // renderer uploads a few of these a frame, so the frame that first draws them does not.
    // After its uploads it sets the flag (cleared by the caller, and alive through the frame's
    // drawing) when a texture given with it is still not uploaded.
    struct Soon {
        Texture* texture;
        bool* pending;
    };
    void AddSoon(Texture* texture, bool& pending) { _soon.push_back({texture, &pending}); }
    const std::vector<Soon>& GetSoon() const { return _soon; }

    // Orders items by key, then insertion.
    void Sort();

    const std::vector<DrawItem>& Items() const { return _items; }
    // Item indices in draw order (valid after Sort).
    const std::vector<std::uint32_t>& Order() const { return _order; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<ClipRect>& Clips() const { return _clips; }

private:
    DrawItem& ItemFor(Texture* texture, DrawKey key, int clip, SceneObject* object);
    void PushQuad(DrawItem& item, const Vector2 (&screen)[4], const Vector2 (&uv)[4],
                  std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    int _width = 0;
    int _height = 0;
    double _tileLimit = 0;
    std::vector<DrawItem> _items;
    std::vector<Soon> _soon;
    std::vector<std::uint32_t> _order;
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    std::vector<ClipRect> _clips;
};

} // namespace engine
