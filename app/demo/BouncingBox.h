#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace app::demo {

// A box that moves at a constant speed and bounces off the screen edges. Its position is in
// world pixels (origin at the screen centre, y up), so it stays inside after a resize.
class BouncingBox final : public engine::Component {
public:
    engine::Vector2 size{80, 80};
    engine::Vector2 velocity{200, 150}; // pixels per second
    engine::Color color = engine::Color::White();

protected:
    void Update() override;
};

} // namespace app::demo
