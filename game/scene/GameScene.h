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
// Until the game's pages arrive, two demo pages that navigate to each other.
class GameScene {
public:
    // resources: the folder of the game's resources (assets/Resources); assets: what the
    // resource loaders read from (null: nothing is loaded through them).
    static Application& Build(engine::Scene& scene, engine::KeyValueStore& store,
                              engine::AudioDeviceKind audio, const std::string& resources,
                              std::shared_ptr<engine::AssetFileSystem> assets = nullptr);
    // The demo Home page instead of the level map as the start page (before the app starts).
    static void StartOnDemoPages(Application& app);
};

} // namespace game
