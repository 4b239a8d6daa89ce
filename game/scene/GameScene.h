#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>

namespace engine {
class KeyValueStore;
class Scene;
} // namespace engine

namespace game {

class Application;

// Builds the game's scene by code: the UI root, the application object and its pages.
// Until the game's pages arrive, two demo pages that navigate to each other.
class GameScene {
public:
    // resources: the folder of the game's resources (assets/Resources).
    static Application& Build(engine::Scene& scene, engine::KeyValueStore& store, engine::AudioDeviceKind audio,
                              const std::string& resources);
};

} // namespace game
