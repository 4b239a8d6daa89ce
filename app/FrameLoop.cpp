#include "app/FrameLoop.h"

#include "engine/core/WorkerPool.h"
#include "engine/platform/Backend.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace app {

FrameLoop::FrameLoop(engine::Backend& backend, engine::Log& log, Settings settings)
    : _backend(backend), _log(log), _settings(settings),
      _clock(backend.IsHeadless() ? static_cast<engine::Clock&>(_virtualClock) : _systemClock),
      _scene(log, _clock) {
    _virtualClock.SetLocalNow(_systemClock.LocalNow());
    _scene.GetScreen().SetSize(backend.PixelWidth(), backend.PixelHeight());
    _scene.GetScreen().SetDpi(backend.Dpi());
    _scene.GetApplication().SetUrlOpener([this](const std::string& url) { _backend.OpenURL(url); });
    // Subscribed before anything else draws, so the frame is cleared first and the bench's
    // render time starts here.
    _drawStarted = _scene.DrawPhase.Subscribe([this] {
        _drawStart = std::chrono::steady_clock::now();
        _backend.BeginFrame();
    });
    if (_settings.bench)
        _stats.Reserve(static_cast<std::size_t>(std::clamp(_settings.frames, 3600LL, 1LL << 20)));
}

void FrameLoop::CollectEvents() {
    _events.clear();
    _backend.PollEvents(_events);
    if (_feed) _feed(_events);
    if (!_script) return;
    _scripted.clear();
    _script->Poll(_scene.GetTime().TimeSinceStart(), _scripted);
    for (const auto& e : _scripted) {
        if (e.type == engine::InputEvent::Type::Resize && !_backend.RequestSize(e.width, e.height))
            continue;
        _events.push_back(e);
    }
}

long long FrameLoop::Run() {
    using Clock = std::chrono::steady_clock;
    const bool headless = _backend.IsHeadless();
    _scene.Load();

    const double start = _clock.RealtimeSeconds();
    double frameStart = start;
    long long frames = 0;
    const char* reason = "quit";
    while (true) {
        double dt = SimulatedFrameStep;
        if (headless) {
            if (frames > 0) _virtualClock.AdvanceRealtime(SimulatedFrameStep);
        } else {
            const double now = _clock.RealtimeSeconds();
            if (frames > 0) dt = now - frameStart; // the scene clamps long frames
            frameStart = now;
        }

        // A new renderer can be on another display (a window opens after the first frame).
        if (_backend.RendererGeneration() != _rendererGeneration) {
            _rendererGeneration = _backend.RendererGeneration();
            _scene.GetScreen().SetDpi(_backend.Dpi());
        }
        CollectEvents();
        const Clock::time_point begin = Clock::now();
        _drawStart = begin;
        _scene.Step(dt, _events);
        _backend.Present();
        const Clock::time_point end = Clock::now();
        if (_settings.bench) {
            const double update = std::chrono::duration<double>(_drawStart - begin).count();
            const double render = std::chrono::duration<double>(end - _drawStart).count();
            _stats.Add(update, render);
            // Named where it happens, so the log lines around it tell what the frame did.
            if (update + render > FrameStats::SlowFrameSeconds && _slowFramesLogged < MaxSlowFramesLogged) {
                ++_slowFramesLogged;
                char line[160];
                std::snprintf(line, sizeof line, "bench: frame %lld took %.1f ms (update %.1f, render %.1f)", frames,
                              (update + render) * 1e3, update * 1e3, render * 1e3);
                _log.Info(line);
            }
        }
        // The first frame that draws the first page (it may wait unseen for its art).
        if (_settings.bench && !_firstFrameTaken && _scene.GetApplication().IsFirstPageShown()) {
            _firstFrameTaken = true;
            _stats.SetFirstFrame(FrameStats::SecondsSinceProcessStart());
        }
        // A simulated frame lasts as long as the pictures being made beside it take: the run
        // then plays the same however fast the machine is (a windowed frame waits for nothing).
        if (headless)
            if (engine::WorkerPool* workers = _scene.GetWorkers()) workers->WaitIdle();
        ++frames;

        if (_scene.GetApplication().HasQuit()) break;
        if (_settings.frames > 0 && frames >= _settings.frames) {
            reason = "frame limit";
            break;
        }
        const double elapsed = headless ? static_cast<double>(frames) * SimulatedFrameStep
                                        : _clock.RealtimeSeconds() - start;
        if (_settings.seconds > 0 && elapsed + 1e-9 >= _settings.seconds) {
            reason = "time limit";
            break;
        }
        _backend.WaitForNextFrame(_scene.GetApplication().EffectiveFrameRate());
    }
    _log.Info("stopped after " + std::to_string(frames) + " frames (" + reason + ")");
    return frames;
}

} // namespace app
