#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {
class AssetFileSystem;
class KeyValueStore;
class Scene;
} // namespace engine

namespace game {

class Application;

// Builds the game's scene by code: the UI root, the application object and its pages.
class GameScene {
public:
    // resources: the folder of the game's resources (assets/Resources); assets: what the
    // resource loaders read from (null: nothing is loaded through them).
    static Application& Build(engine::Scene& scene, engine::KeyValueStore& store,
                              engine::AudioDeviceKind audio, const std::string& resources,
                              std::shared_ptr<engine::AssetFileSystem> assets = nullptr);
};

} // namespace game
