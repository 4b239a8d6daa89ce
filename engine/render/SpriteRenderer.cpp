#include "engine/render/SpriteRenderer.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Atlas> atlas, std::string name) {
    _atlas = std::move(atlas);
    _name = std::move(name);
    _sprite.reset();
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    _atlas.reset();
    _name = _sprite ? _sprite->GetName() : std::string();
}

const Sprite* SpriteRenderer::GetSprite() const {
    if (_sprite) return _sprite.get();
    return _atlas ? _atlas->GetSprite(_name) : nullptr;
}

bool SpriteRenderer::IsOffScreen() const {
    const std::optional<Vector2> size = _atlas ? _atlas->GetSpriteSize(_name) : std::nullopt;
    if (!size) return true;
    // The pivot is known once packed; within twice the size around the object it is anywhere.
    return GetScene().GetScreen().Misses(GetTransform().GetLocalToWorldMatrix(),
                                         {-size->x, -size->y, 2 * size->x, 2 * size->y});
}

void SpriteRenderer::Draw(DrawList& list) {
    // Out of sight (a page waiting to slide in) while its atlas's first packing is made on a
    // worker: asking for the sprite would make the frame wait for that packing.
    if (_atlas && !_atlas->HasPacking() && _atlas->IsPreparing() && IsOffScreen()) return;
    const Sprite* sprite = GetSprite();
    if (!sprite || _color.a <= 0) return;
    const Vector2 size = sprite->GetSize();
    const Vector2 pivot = sprite->GetPivot();
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    const Matrix4x4 m = GetTransform().GetLocalToWorldMatrix();
    const Vector2 world[4] = {m.MultiplyPoint({x0, y0, 0}).XY(), m.MultiplyPoint({x0, y1, 0}).XY(),
                              m.MultiplyPoint({x1, y1, 0}).XY(), m.MultiplyPoint({x1, y0, 0}).XY()};
    const Rect r = sprite->GetUV();
    float u0 = r.x, u1 = r.x + r.width, vTop = r.y, vBottom = r.y + r.height;
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(vTop, vBottom);
    const Vector2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    list.AddQuad(sprite->GetTexture(), GetDrawKey(), DrawList::NoClip, &GetSceneObject(), world, uv,
                 _color);
}

} // namespace engine
