#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {
class Backend;
class Scene;
} // namespace engine

namespace app::demo {

// Builds the stand-in scene the executable shows until the game exists: bouncing boxes,
// markers under held pointers, a click sound on every press, Escape to quit.
class DemoScene {
public:
    static void Build(engine::Scene& scene, engine::Backend& backend, engine::AudioDeviceKind audio);
};

} // namespace app::demo
