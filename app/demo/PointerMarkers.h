#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace app::demo {

// Where the markers go this frame: one per finger on the screen, one for the mouse while its
// button is held. Screen pixels, origin lower-left, y up.
class PointerMarkers final : public engine::Component {
public:
    const std::vector<engine::Vector2>& Points() const { return _points; }

protected:
    void Update() override;

private:
    std::vector<engine::Vector2> _points;
};

} // namespace app::demo
