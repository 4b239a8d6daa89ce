#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

void DrawList::Begin(int screenWidth, int screenHeight) {
    _width = screenWidth;
    _height = screenHeight;
    _items.clear();
    _order.clear();
    _vertices.clear();
    _indices.clear();
    _clips.clear();
}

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

DrawItem& DrawList::ItemFor(Texture* texture, DrawKey key, int clip, SceneObject* object) {
    if (!_items.empty()) {
        DrawItem& last = _items.back();
        if (last.texture == texture && last.key == key && last.clip == clip && last.object == object &&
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

void DrawList::AddQuad(Texture* texture, DrawKey key, int clip, SceneObject* object, const Vector2 (&world)[4],
                       const Vector2 (&uv)[4], Color color) {
    DrawItem& item = ItemFor(texture, key, clip, object);
    const int base = static_cast<int>(_vertices.size());
    const std::uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = ToScreen(world[i]);
        _vertices.push_back({p.x, p.y, r, g, b, a, uv[i].x, uv[i].y});
    }
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), quad, quad + 6);
    item.indexCount += 6;
}

void DrawList::AddMesh(Texture* texture, DrawKey key, int clip, SceneObject* object, std::span<const Vector2> world,
                       std::span<const Vector2> uv, Color color, std::span<const int> indices) {
    if (world.empty() || indices.empty()) return;
    DrawItem& item = ItemFor(texture, key, clip, object);
    const int base = static_cast<int>(_vertices.size());
    const std::uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    for (std::size_t i = 0; i < world.size(); ++i) {
        const Vector2 p = ToScreen(world[i]);
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        _vertices.push_back({p.x, p.y, r, g, b, a, t.x, t.y});
    }
    const int count = static_cast<int>(world.size());
    int added = 0;
    for (int index : indices) {
        if (index < 0 || index >= count) continue;
        _indices.push_back(base + index);
        ++added;
    }
    // Keep whole triangles only.
    const int stray = added % 3;
    _indices.resize(_indices.size() - static_cast<std::size_t>(stray));
    item.indexCount += added - stray;
}

void DrawList::Sort() {
    _order.resize(_items.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
    std::sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DrawItem& x = _items[a];
        const DrawItem& y = _items[b];
        if (x.key != y.key) return x.key < y.key;
        return x.sequence < y.sequence;
    });
}

} // namespace engine
