#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// The pages behind the start menu, built once the start menu's first frame is drawn, so
// start-up pays only for the page it shows. Each step (a page, say) runs at the start of a frame
// of its own, one a frame, so no frame pays for them all; everything left is built at once when a
// finger or the mouse goes down first (before anything handles that input) or when something
// needs the pages sooner (BuildNow). The steps build under an object that stays inactive until
// the last is done, so no component wakes before its fields are set; every page is then hidden
// until it is navigated to, as the pages built before start are.
class DeferredPages final : public engine::Component {
public:
    using Step = std::function<void(engine::SceneObject& pages)>;
    // In order; each builds under the given parent (the application's object's child).
    std::vector<Step> Steps;

    void BuildNow();
    bool IsBuilt() const { return _built; }

    // Ahead of every component that handles taps, behind the application's own start.
    int ExecutionOrder() const override { return -900; }

protected:
    void Update() override;

private:
    // Runs the next step; the last one makes the pages whole.
    void RunStep();

    bool _firstFrameSeen = false;
    bool _built = false;
    std::size_t _next = 0;
    engine::SceneObject* _pages = nullptr; // a child of this object, while the steps run
};

} // namespace game
