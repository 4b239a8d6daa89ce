#pragma once

#include "engine/math/Rect.h"

#include <string>

namespace orvanta {

// One sprite of a sprite-sheet metadata text: its name, its rectangle in texture pixels and
// its pixels per unit.
struct SpriteInfo {
    std::string Name;
    engine::Rect Rect{};
    float Size = 0;
};

} // namespace orvanta
