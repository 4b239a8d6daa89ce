#pragma once

#include "engine/core/Event.h"
#include "engine/platform/SdlDeleters.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {
class Backend;
class Log;
class Scene;
} // namespace engine

namespace app {

// Keeps the last frame for --screenshot: the frame is read back at the end of the frame the
// run is known to stop in (frame limit or quit), before it is presented, and written as PNG
// by Save. Without such a frame (a time limit), Save reads what the renderer holds then.
class ScreenshotOnExit {
public:
    ScreenshotOnExit(engine::Scene& scene, engine::Backend& backend, engine::Log& log,
                     long long frameLimit);
    ~ScreenshotOnExit();

    // False (logged) when no frame could be read or the file could not be written.
    bool Save(const std::string& path);

private:
    void Capture();

    engine::Scene& _scene;
    engine::Backend& _backend;
    engine::Log& _log;
    long long _frameLimit;
    engine::Subscription _hook;
    std::unique_ptr<SDL_Surface, engine::SdlDeleters> _frame;
};

} // namespace app
