/*
 * Gathers one frame's quads and meshes into shared vertex and index arrays, described by items
 * that each cover a run of indices with one texture, key, clip and object. Begin comes first,
 * since it empties the previous frame's arrays and stores the screen size. The add calls convert
 * world positions to screen positions and extend the last item when they can. Sort runs after them
 * and fills a separate order table, leaving items and geometry where they are.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

void DrawList::Begin(int screenWidth, int screenHeight) {
    _width = screenWidth;
    _height = screenHeight;
    _items.clear();
    _order.clear();
    _vertices.clear();
    _indices.clear();
    _clips.clear();
    _soon.clear();
}

// Both corners are rounded and the size is taken from their difference, so clips that meet at an
// edge still meet in pixels. Edges at 10.4 and 20.6 give x 10 and width 11, where rounding the
// width 10.2 would give 10. An inverted rectangle ends up with size 0. Only the latest clip is
// compared for reuse, so indices already handed out stay valid.
int DrawList::AddClip(Rect world) {
    const Vector2 topLeft = ToScreen({world.x, world.YMax()});
    const Vector2 bottomRight = ToScreen({world.XMax(), world.y});
    ClipRect c;
    c.x = static_cast<int>(std::lround(topLeft.x));
    c.y = static_cast<int>(std::lround(topLeft.y));
    c.width = std::max(0, static_cast<int>(std::lround(bottomRight.x)) - c.x);
    c.height = std::max(0, static_cast<int>(std::lround(bottomRight.y)) - c.y);
    if (!_clips.empty() && _clips.back() == c) return static_cast<int>(_clips.size()) - 1;
    _clips.push_back(c);
    return static_cast<int>(_clips.size()) - 1;
}

// Only the last item can be extended, which keeps submission order intact, and only if its indices
// end where the array ends, because an item is a single run. The returned reference lasts until
// the next item is added, as the vector may then move.
DrawItem& DrawList::ItemFor(Texture* texture, DrawKey key, int clip, SceneObject* object) {
    if (!_items.empty()) {
        DrawItem& last = _items.back();
        if (last.texture == texture && last.key == key && last.clip == clip &&
            last.object == object &&
            last.firstIndex + last.indexCount == static_cast<int>(_indices.size()))
            return last;
    }
    DrawItem item;
    item.key = key;
    item.texture = texture;
    item.clip = clip;
    item.object = object;
    item.firstIndex = static_cast<int>(_indices.size());
    item.sequence = static_cast<std::uint32_t>(_items.size());
    _items.push_back(item);
    return _items.back();
}

void DrawList::PushQuad(DrawItem& item, const Vector2 (&screen)[4], const Vector2 (&uv)[4],
                        std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Submitted top-left, top-right, bottom-right, bottom-left: in that order SDL's software
    // renderer recognises an axis-aligned quad and copies it as a rectangle, about seven times
    // faster than rasterising its two triangles. That copy rounds each edge by itself, which
    // leaves hairline gaps between neighbours (nine-slice parts, tiles) on fractional edges;
    // axis-aligned quads are put on whole pixels so shared edges stay shared.
    constexpr float eps = 1e-3f;
    // Corners run bottom-left, top-left, top-right, bottom-right, so this tests the top, bottom,
    // left and right edges in turn. A rotated or skewed quad keeps its fractional positions.
    const bool aligned =
        std::abs(screen[1].y - screen[2].y) < eps && std::abs(screen[0].y - screen[3].y) < eps &&
        std::abs(screen[1].x - screen[0].x) < eps && std::abs(screen[2].x - screen[3].x) < eps;
    const int base = static_cast<int>(_vertices.size());
    for (int i : {1, 2, 3, 0}) {
        const float x = aligned ? std::round(screen[i].x) : screen[i].x;
        const float y = aligned ? std::round(screen[i].y) : screen[i].y;
        _vertices.push_back({x, y, r, g, b, a, uv[i].x, uv[i].y});
    }
    // Indices are absolute positions in the shared vertex array; the two triangles share the
    // top-left to bottom-right diagonal.
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), quad, quad + 6);
    item.indexCount += 6;
}

void DrawList::AddQuad(Texture* texture, DrawKey key, int clip, SceneObject* object,
                       const Vector2 (&world)[4], const Vector2 (&uv)[4], Color color) {
    DrawItem& item = ItemFor(texture, key, clip, object);
    const std::uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b),
                       a = Channel(color.a);
    Vector2 screen[4];
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        screen[i] = ToScreen(world[i]);
        x0 = i ? std::min(x0, screen[i].x) : screen[i].x;
        x1 = i ? std::max(x1, screen[i].x) : screen[i].x;
        y0 = i ? std::min(y0, screen[i].y) : screen[i].y;
        y1 = i ? std::max(y1, screen[i].y) : screen[i].y;
    }
    int tiles = 1;
    // The load is the area of the quad's bounding box times the texture's longer side. Splitting
    // into n by n tiles divides the area by n squared, hence the square root: a load ten times the
    // limit gives 3.16, so 4 tiles a side and 16 quads. The cap is 64 a side. Without a limit or a
    // texture the quad stays whole.
    if (_tileLimit > 0 && texture) {
        const double texels = std::max(texture->Width(), texture->Height());
        const double load = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0) * texels;
        if (load > _tileLimit)
            tiles = std::min(64, static_cast<int>(std::ceil(std::sqrt(load / _tileLimit))));
    }
    if (tiles == 1) {
        PushQuad(item, screen, uv, r, g, b, a);
        return;
    }
    // Bilinear over the corners (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right).
    const auto at = [&](const Vector2(&c)[4], float s, float t) {
        const Vector2 bottom = Vector2::Lerp(c[0], c[3], s);
        const Vector2 top = Vector2::Lerp(c[1], c[2], s);
        return Vector2::Lerp(bottom, top, t);
    };
    const float step = 1.0f / static_cast<float>(tiles);
    for (int j = 0; j < tiles; ++j)
        for (int i = 0; i < tiles; ++i) {
            // A tile's end is computed by the same expression as its neighbour's start, so the two
            // meet exactly. The last end is set to 1 because step times the count may round to
            // something else.
            const float s0 = step * static_cast<float>(i),
                        s1 = i + 1 == tiles ? 1.0f : step * static_cast<float>(i + 1);
            const float t0 = step * static_cast<float>(j),
                        t1 = j + 1 == tiles ? 1.0f : step * static_cast<float>(j + 1);
            const Vector2 p[4] = {at(screen, s0, t0), at(screen, s0, t1), at(screen, s1, t1),
                                  at(screen, s1, t0)};
            const Vector2 q[4] = {at(uv, s0, t0), at(uv, s0, t1), at(uv, s1, t1), at(uv, s1, t0)};
            PushQuad(item, p, q, r, g, b, a);
        }
}

void DrawList::AddMesh(Texture* texture, DrawKey key, int clip, SceneObject* object,
                       std::span<const Vector2> world, std::span<const Vector2> uv, Color color,
                       std::span<const int> indices) {
    // Returning before ItemFor avoids leaving an item without indices in the list.
    if (world.empty() || indices.empty()) return;
    DrawItem& item = ItemFor(texture, key, clip, object);
    const int base = static_cast<int>(_vertices.size());
    const std::uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b),
                       a = Channel(color.a);
    for (std::size_t i = 0; i < world.size(); ++i) {
        const Vector2 p = ToScreen(world[i]);
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        _vertices.push_back({p.x, p.y, r, g, b, a, t.x, t.y});
    }
    const int count = static_cast<int>(world.size());
    int added = 0;
    for (int index : indices) {
        // An index outside this mesh would reach another draw's vertices or run past the array
        // once base is added.
        if (index < 0 || index >= count) continue;
        _indices.push_back(base + index);
        ++added;
    }
    // Keep whole triangles only.
    const int stray = added % 3;
    // Seven accepted indices leave a stray of 1, so six are kept. The item's count must drop by
    // the same amount, or the contiguity test in ItemFor would fail for the next draw.
    _indices.resize(_indices.size() - static_cast<std::size_t>(stray));
    item.indexCount += added - stray;
}

void DrawList::Sort() {
    _order.resize(_items.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i)
        _order[i] = i;
    // std::sort does not keep equal elements in order, so the sequence number decides between
    // equal keys.
    std::sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DrawItem& x = _items[a];
        const DrawItem& y = _items[b];
        if (x.key != y.key) return x.key < y.key;
        return x.sequence < y.sequence;
    });
}

} // namespace engine
