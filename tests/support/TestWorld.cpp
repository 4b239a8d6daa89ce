/*
 * Drives a scene by hand, frame by frame, on a virtual clock. The pointer methods only queue
 * events; StepFrames is the single place that advances the clock, hands the queue to the scene and
 * waits for its workers, and StepSeconds, Tap and Drag all go through it. The log helpers read
 * back what the run wrote.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace test {

using engine::InputEvent;
using Type = InputEvent::Type;

TestWorld::TestWorld(Loading loading) : _scene(_log, _clock) {
    _log.SetEcho(false);
    if (loading == Loading::AtOnce) _scene.Load();
}

engine::SilentAudioDevice& TestWorld::Audio() {
    if (!_audio) {
        _audio = _scene.CreateObject("Audio").AddComponent<engine::AudioSystem>(
            std::make_unique<engine::SilentAudioDevice>());
    }
    // The world only ever gives its audio system a silent device.
    return static_cast<engine::SilentAudioDevice&>(_audio->GetDevice());
}

void TestWorld::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        _clock.AdvanceRealtime(dt);
        // Handlers may queue events for the following frame while this one runs.
        std::vector<InputEvent> events;
        events.swap(_events);
        _scene.Step(dt, events);
        // As a headless run does: a simulated frame lasts as long as the pictures being made
        // beside it, so what a test sees does not depend on the machine's speed.
        if (engine::WorkerPool* workers = _scene.GetWorkers()) workers->WaitIdle();
    }
}

void TestWorld::StepSeconds(double seconds, double dt) {
    if (dt <= 0) return;
    // The 1e-9 keeps a quotient that rounding left just above a whole number, such as
    // 6.0000000001, from costing an extra frame. 0.05 s in steps of 0.02 is 2.5, so 3 frames run.
    StepFrames(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

void TestWorld::Press(engine::Vector2 p, int pointer) {
    _events.push_back(pointer == Mouse ? InputEvent::Mouse(Type::MouseDown, p)
                                       : InputEvent::Finger(Type::FingerDown, pointer, p));
}

void TestWorld::Move(engine::Vector2 p, int pointer) {
    _events.push_back(pointer == Mouse ? InputEvent::Mouse(Type::MouseMove, p)
                                       : InputEvent::Finger(Type::FingerMove, pointer, p));
}

void TestWorld::Release(engine::Vector2 p, int pointer) {
    _events.push_back(pointer == Mouse ? InputEvent::Mouse(Type::MouseUp, p)
                                       : InputEvent::Finger(Type::FingerUp, pointer, p));
}

void TestWorld::Tap(engine::Vector2 p, int pointer) {
    Press(p, pointer);
    StepFrames(1);
    Release(p, pointer);
    StepFrames(1);
}

void TestWorld::Drag(engine::Vector2 from, engine::Vector2 to, double seconds, int pointer) {
    Press(from, pointer);
    StepFrames(1);
    // At 60 frames a second, 0.1 s gives 6 moves, so 8 frames run in all, counting press and
    // release. Zero seconds still gives one move, which keeps the division below valid and ends on
    // the target.
    const int moves = std::max(1, static_cast<int>(std::ceil(seconds / FrameTime - 1e-9)));
    for (int i = 1; i <= moves; ++i) {
        Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)),
             pointer);
        StepFrames(1);
    }
    Release(to, pointer);
    StepFrames(1);
}

bool TestWorld::LogContains(std::string_view text) const {
    return std::any_of(_log.Lines().begin(), _log.Lines().end(), [&](const engine::LogEntry& e) {
        // The search runs over the formatted line, so the level and object name can match as well
        // as the message.
        return engine::Log::Format(e).find(text) != std::string::npos;
    });
}

std::vector<std::string> TestWorld::LastLogLines(std::size_t count) const {
    const auto& lines = _log.Lines();
    // Capping at the line count keeps the start iterator from falling before the first line.
    const std::size_t n = std::min(count, lines.size());
    std::vector<std::string> out;
    for (auto it = lines.end() - static_cast<std::ptrdiff_t>(n); it != lines.end(); ++it)
        out.push_back(engine::Log::Format(*it));
    return out;
}

} // namespace test
