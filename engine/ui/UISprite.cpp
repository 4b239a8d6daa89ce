/*
 * Draws a named atlas sprite as one quad or nine. OnPrepare comes first: it asks the atlas for the
 * widget's scale and notes whether the widget is out of view. OnFill looks the sprite up afresh,
 * since the atlas may have changed scale in between, and adds nothing when there is no sprite.
 */
#include "engine/ui/UISprite.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

const Sprite* UISprite::GetSprite() const {
    return _atlas ? _atlas->GetSprite(_spriteName) : nullptr;
}

void UISprite::MakePixelPerfect() {
    if (!_atlas) return;
    // An atlas that knows no size for the name leaves the dimensions as they are.
    if (auto size = _atlas->GetSpriteSize(_spriteName)) SetDimensions(size->x, size->y);
}

void UISprite::OnPrepare(const UIFillContext& context) {
    if (!_atlas) return;
    _atlas->RequestScale(context.pixelScale);
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const Rect& s = context.screen;
    // The comparisons are strict, so a widget that only touches the edge of the view counts as off
    // screen.
    _offScreen = !(x1 > s.x && x0 < s.XMax() && y1 > s.y && y0 < s.YMax());
}

void UISprite::OnFill(UIGeometry& geometry, const UIFillContext& context) {
    // Out of sight (a page waiting to slide in): no need to wait for a packing on its way.
    if ((_offScreen || context.unseen) && _atlas && _atlas->IsPreparing()) return;
    const Sprite* sprite = GetSprite();
    if (!sprite) return;
    geometry.SetTexture(sprite->GetTexture());
    const auto c = GetLocalCorners();
    const Vector2 min = c[0].XY(), max = c[2].XY();
    const Rect uv = sprite->GetUV();
    const Vector2 uvMin{uv.x, uv.y}, uvMax{uv.x + uv.width, uv.y + uv.height};
    const SpriteBorder b = sprite->GetBorder();
    if (_type == Type::Simple || b.IsZero()) {
        geometry.AddQuad(min, max, uvMin, uvMax);
        return;
    }
    // Borders in local units; shrink them evenly when the widget is smaller than both.
    const float w = max.x - min.x, h = max.y - min.y;
    float left = b.left, right = b.right, bottom = b.bottom, top = b.top;
    // Borders of 20 and 40 on a widget 30 wide give k = 0.5 and become 10 and 20. Only the
    // positions shrink; the uvs below use the full borders, so the whole border picture is
    // squeezed in.
    if (left + right > w && left + right > 0) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0) {
        const float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Vector2 size = sprite->GetSize();
    const float du = uv.width / std::max(size.x, 1e-3f), dv = uv.height / std::max(size.y, 1e-3f);
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {min.y, min.y + bottom, max.y - top, max.y};
    const float us[4] = {uvMin.x, uvMin.x + b.left * du, uvMax.x - b.right * du, uvMax.x};
    // v runs down the texture, y runs up the screen.
    const float vs[4] = {uvMax.y, uvMax.y - b.bottom * dv, uvMin.y + b.top * dv, uvMin.y};
    // Rows run from bottom to top while v falls, so vs[row + 1] is the smaller value and goes into
    // the quad's uvMin.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            geometry.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]},
                             {us[col + 1], vs[row]});
}

} // namespace engine
