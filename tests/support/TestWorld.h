#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// A headless world for tests: a log (not echoed, read back through the helpers below), a
// virtual clock and a scene, stepped by hand.
//
//  - StepFrames(n, dt) / StepSeconds(s) run frames of dt and advance the clock's real time by
//    dt before each one; Clock() gives AdvanceRealtime (callable inside a callback)
//    and SetLocalNow. Loading::Deferred leaves Scene::Load to the test. After each frame
//    the scene's picture workers are waited for, as in a headless run.
//  - Press / Move / Release queue pointer events for the next frame; Tap and Drag step frames
//    themselves. A pointer is a finger id (0, 1, ...) or Mouse (-1). Positions are screen
//    pixels, origin at the lower-left corner, y up.
//  - Events() is the queue of the next frame, for anything else (focus, pause, resize, keys).
//  - LogContains / LastLogLines read the log as formatted lines: "[error] message (object)".
//  - Store() is an in-memory key-value store to hand to what saves options.
//  - Audio() is the silent device that records what would be heard. The first call puts an
//    "Audio" object with the AudioSystem into the scene (so scenes without sound keep their
//    roots as they are); call it before anything plays.
//
// Further headless services (key-value store, audio device) become members here, declared
// before the scene so that they outlive it. Declare what components write into (journals)
// before the TestWorld too: the scene calls OnDisable and OnDestroy when it is torn down.
class TestWorld {
public:
    static constexpr double FrameTime = 1.0 / 60.0;
    static constexpr int Mouse = -1;
    enum class Loading { AtOnce, Deferred };

    explicit TestWorld(Loading loading = Loading::AtOnce);
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::Scene& Scene() { return _scene; }
    engine::Log& Log() { return _log; }
    engine::VirtualClock& Clock() { return _clock; }
    engine::Input& Input() { return _scene.GetInput(); }
    engine::MemoryKeyValueStore& Store() { return _store; }
    engine::SilentAudioDevice& Audio();

    // One Scene::Step per frame, each with the events queued so far.
    void StepFrames(int frames = 1, double dt = FrameTime);
    // Frames of dt until at least `seconds` of game time have passed.
    void StepSeconds(double seconds, double dt = FrameTime);

    void Press(engine::Vector2 p, int pointer = 0);
    void Move(engine::Vector2 p, int pointer = 0);
    void Release(engine::Vector2 p, int pointer = 0);
    // Press, one frame, release, one frame.
    void Tap(engine::Vector2 p, int pointer = 0);
    // Press at `from` and step a frame; then one move per frame along the line, reaching `to`
    // after `seconds` (at least one frame); then release at `to` and step a frame.
    void Drag(engine::Vector2 from, engine::Vector2 to, double seconds, int pointer = 0);

    std::vector<engine::InputEvent>& Events() { return _events; }

    bool LogContains(std::string_view text) const;
    // The last `count` lines (fewer when the log holds fewer), oldest first.
    std::vector<std::string> LastLogLines(std::size_t count = 1) const;
    std::size_t LogCount(engine::LogLevel level) const { return _log.Count(level); }

private:
    engine::Log _log;
    engine::VirtualClock _clock;
    engine::MemoryKeyValueStore _store;
    engine::Scene _scene;
    engine::Ref<engine::AudioSystem> _audio;
    std::vector<engine::InputEvent> _events;
};

} // namespace test
