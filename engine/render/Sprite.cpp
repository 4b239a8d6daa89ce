/*
 * Converts a pixel rectangle of a shared texture to layout size and normalised coordinates,
 * reading the texture's scale and dimensions at each call.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, std::string name, Vector2 pivot,
               SpriteBorder border, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(pixelRect), _name(std::move(name)), _pivot(pivot),
      _border(border), _pixelsPerUnit(pixelsPerUnit) {}

float Sprite::GetPixelsPerUnit() const {
    // At 2 pixels per unit, a rectangle 100 pixels wide measures 50 units.
    if (_pixelsPerUnit > 0) return _pixelsPerUnit;
    return _texture ? _texture->Scale() : 1.0f;
}

Vector2 Sprite::GetSize() const {
    const float ppu = GetPixelsPerUnit();
    return {_rect.width / ppu, _rect.height / ppu};
}

Rect Sprite::GetUV() const {
    // With no dimensions to divide by, the full 0..1 range is returned.
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

} // namespace engine
