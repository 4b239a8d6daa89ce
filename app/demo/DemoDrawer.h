#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
class Backend;
}

namespace app::demo {

class BouncingBox;

// Draws the demo with plain filled rectangles in the scene's draw phase: a background, the
// bouncing boxes and a marker for each held pointer. Stands in until the real renderer lands.
class DemoDrawer final : public engine::Component {
public:
    explicit DemoDrawer(engine::Backend& backend) : _backend(backend) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();

    engine::Backend& _backend;
    engine::Subscription _drawing;
    std::vector<BouncingBox*> _boxes; // refilled each frame
};

} // namespace app::demo
