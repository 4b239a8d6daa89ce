#pragma once

#include "tests/support/TempAssets.h"
#include "tests/support/TestWorld.h"

#include <cstddef>
#include <initializer_list>

namespace game {
class Application;
}

namespace gametest {

// A headless game application for the game's tests: the service registry is reset around it,
// the named sounds exist as short synthetic WAVs in temporary assets, the audio is silent and
// recorded, and the options live in memory. The scene is not loaded yet: the test builds its
// pages under `app` first.
struct GameWorld {
    enum class Root {
        None, // the application object stands alone
        Ui,   // it sits under a UI root with a touch camera
    };

    test::TestWorld world{test::TestWorld::Loading::Deferred};
    test::TempAssets assets{world.Log()};
    game::Application* app = nullptr;

    explicit GameWorld(std::initializer_list<const char*> sounds, Root root = Root::None);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Adds short sounds to the assets (before the scene loads them).
    void AddSounds(std::initializer_list<const char*> sounds, double seconds = 0.2);
    // How many times a clip has started / stopped playing.
    std::size_t Started(const char* clip);
    std::size_t Stopped(const char* clip);
};

} // namespace gametest
