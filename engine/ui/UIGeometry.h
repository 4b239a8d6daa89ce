#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Texture;

// A widget's quads in its local space (y up), all from one texture.
class UIGeometry {
public:
    struct Quad {
        Vector2 min;   // bottom-left, local units
        Vector2 max;   // top-right
        Vector2 uvMin; // texture coordinate of the top-left corner (v down)
        Vector2 uvMax; // of the bottom-right corner
    };

    void Clear() {
        _quads.clear();
        _texture = nullptr;
    }
    void SetTexture(Texture* texture) { _texture = texture; }
    Texture* GetTexture() const { return _texture; }
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax) {
        if (max.x <= min.x || max.y <= min.y) return;
        _quads.push_back({min, max, uvMin, uvMax});
    }
    bool Empty() const { return _quads.empty(); }
    const std::vector<Quad>& Quads() const { return _quads; }

private:
    std::vector<Quad> _quads;
    Texture* _texture = nullptr;
};

} // namespace engine
