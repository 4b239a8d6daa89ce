/*
 * Captures the renderer's picture in the end-of-frame hook of the last frame, or in Save if the
 * hook never did, and writes it as a PNG.
 */
#include "app/ScreenshotOnExit.h"

#include "engine/core/Scene.h"
#include "engine/platform/Backend.h"
#include "engine/render/Screenshot.h"

namespace app {

ScreenshotOnExit::ScreenshotOnExit(engine::Scene& scene, engine::Backend& backend, engine::Log& log,
                                   long long frameLimit)
    : _scene(scene), _backend(backend), _log(log), _frameLimit(frameLimit) {
    _hook = scene.EndOfFramePhase.Subscribe([this] {
        // A limit of 0 means none, so only a quit request counts then.
        const bool last = (_frameLimit > 0 && _scene.GetTime().FrameCount() >= _frameLimit) ||
                          _scene.GetApplication().IsQuitRequested();
        if (last) Capture();
    });
}

ScreenshotOnExit::~ScreenshotOnExit() = default;

void ScreenshotOnExit::Capture() {
    _frame = engine::Screenshot::Capture(_backend.GetRenderer(), _log);
}

bool ScreenshotOnExit::Save(const std::string& path) {
    if (!_frame) Capture();
    return _frame && engine::Screenshot::SavePng(*_frame, path, _log);
}

} // namespace app
