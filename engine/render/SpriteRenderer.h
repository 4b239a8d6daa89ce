#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

#include <memory>
#include <string>

namespace engine {

class Atlas;
class Sprite;

// Draws one sprite at its object's transform (any affine transform, mirrored too), at the
// sprite's layout size around its pivot, outside the widget toolkit. Either a sprite of an
// atlas by name (follows the atlas when it re-rasterises) or a sprite given directly.
class SpriteRenderer : public Drawable {
public:
    void SetSprite(std::shared_ptr<Atlas> atlas, std::string name);
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    const std::string& GetSpriteName() const { return _name; }
    // The sprite drawn now, or null.
    const Sprite* GetSprite() const;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool GetFlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool GetFlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Draw(DrawList& list) override;

private:
    // Wholly outside the screen, wherever the sprite's pivot turns out to be.
    bool IsOffScreen() const;

    std::shared_ptr<Atlas> _atlas;
    std::string _name;
    std::shared_ptr<const Sprite> _sprite;
    Color _color{};
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
