#include "engine/ui/UITexture.h"

#include "engine/render/Texture.h"

namespace engine {

void UITexture::MakePixelPerfect() {
    if (!_texture) return;
    const Vector2 size = _texture->Size();
    SetDimensions(size.x * _uvRect.width, size.y * _uvRect.height);
}

void UITexture::OnFill(UIGeometry& geometry, const UIFillContext&) {
    if (!_texture) return;
    geometry.SetTexture(_texture.get());
    const auto c = GetLocalCorners();
    geometry.AddQuad(c[0].XY(), c[2].XY(), {_uvRect.x, _uvRect.y}, {_uvRect.XMax(), _uvRect.YMax()});
}

} // namespace engine
