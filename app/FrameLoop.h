#pragma once

#include "app/FrameStats.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInputSource.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Backend;
}

namespace app {

// The main loop: events from the backend (and a script), one Scene::Step, present, pace.
// Windowed runs pass the real frame time; headless runs simulate 1/60 s a frame on a virtual
// clock whose wall clock starts at the machine's local time.
class FrameLoop {
public:
    static constexpr double SimulatedFrameStep = 1.0 / 60.0;

    struct Settings {
        long long frames = 0; // stop after this many frames; 0: no limit
        double seconds = 0;   // stop after this many seconds; 0: no limit
        bool bench = false;   // keep per-frame timings
    };

    FrameLoop(engine::Backend& backend, engine::Log& log, Settings settings);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Build the scene's objects here before Run.
    engine::Scene& GetScene() { return _scene; }
    void SetScript(engine::ScriptedInputSource script) { _script = std::move(script); }
    // Called each frame after the backend's events, to add generated ones (autoplay).
    void SetInputFeed(std::function<void(std::vector<engine::InputEvent>&)> feed) { _feed = std::move(feed); }

    // Loads the scene and runs frames until the game quits or a limit is reached.
    // Returns the number of frames run.
    long long Run();
    const FrameStats& GetStats() const { return _stats; }

private:
    using Instant = std::chrono::steady_clock::time_point;

    void CollectEvents();

    engine::Backend& _backend;
    engine::Log& _log;
    Settings _settings;
    engine::SystemClock _systemClock;
    engine::VirtualClock _virtualClock;
    engine::Clock& _clock;
    engine::Scene _scene;
    std::optional<engine::ScriptedInputSource> _script;
    std::function<void(std::vector<engine::InputEvent>&)> _feed;
    std::vector<engine::InputEvent> _events;
    std::vector<engine::InputEvent> _scripted;
    engine::Subscription _drawStarted;
    Instant _drawStart{};
    FrameStats _stats;
    static constexpr int MaxSlowFramesLogged = 500;
    int _slowFramesLogged = 0;
    bool _firstFrameTaken = false;
    std::uint64_t _rendererGeneration = 0; // of the backend, when the DPI was last read
};

} // namespace app
