#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteBorder.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A named rectangle of a texture. The rectangle is in texture pixels with y down (as the
// texture is stored); Size() is in layout units, the rectangle divided by its pixels per unit:
// the texture's scale, unless the sprite was made at a scale of its own (pixelsPerUnit > 0).
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, std::string name,
           Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {}, float pixelsPerUnit = 0);

    const std::string& GetName() const { return _name; }
    Texture* GetTexture() const { return _texture.get(); }
    const std::shared_ptr<Texture>& GetTextureShared() const { return _texture; }
    Rect GetRect() const { return _rect; }
    // 0..1 from the bottom-left corner.
    Vector2 GetPivot() const { return _pivot; }
    SpriteBorder GetBorder() const { return _border; }
    void SetBorder(SpriteBorder border) { _border = border; }
    float GetPixelsPerUnit() const;
    Vector2 GetSize() const;
    // Normalised texture coordinates of the rectangle: x, y of the top-left and the extent.
    Rect GetUV() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    std::string _name;
    Vector2 _pivot;
    SpriteBorder _border;
    float _pixelsPerUnit;
};

} // namespace engine
