// Time per Scene::Step(1/60) of a busy scene, and heap allocations per frame in steady state.
//
// The scene: 2,000 objects (200 groups of a parent and 9 children), each with a component that
// does a little work in Update; a few hundred routines looping on WaitSeconds or NextFrame;
// a few hundred timers counting down in FixedUpdate.
#include "bench/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Bobs its object up and down: a transform read and write per frame.
class Bobber final : public engine::Component {
public:
    explicit Bobber(float phase) : _phase(phase) {}
    std::uint64_t Work() const { return _updates; }

protected:
    void Update() override {
        _phase += static_cast<float>(GetScene().GetTime().DeltaTime());
        engine::Vector3 p = GetTransform().GetLocalPosition();
        p.y = 10.0f * std::sin(_phase);
        GetTransform().SetLocalPosition(p);
        ++_updates;
    }

private:
    float _phase;
    std::uint64_t _updates = 0;
};

// Runs one routine from Start: a WaitSeconds loop or a NextFrame loop.
class Looper final : public engine::Component {
public:
    Looper(bool waitsSeconds, double interval) : _waitsSeconds(waitsSeconds), _interval(interval) {}
    std::uint64_t Work() const { return _wakeUps; }

protected:
    void Start() override { (void)StartRoutine(_waitsSeconds ? WaitLoop() : FrameLoop()); }

private:
    engine::Routine WaitLoop() {
        for (;;) {
            co_await engine::WaitSeconds(_interval);
            ++_wakeUps;
        }
    }
    engine::Routine FrameLoop() {
        for (;;) {
            co_await engine::NextFrame();
            ++_wakeUps;
        }
    }

    bool _waitsSeconds;
    double _interval;
    std::uint64_t _wakeUps = 0;
};

// A repeating countdown in the fixed step, like a dispatcher timer.
class Countdown final : public engine::Component {
public:
    explicit Countdown(double interval) : _interval(interval), _left(interval) {}
    std::uint64_t Work() const { return _ticks; }

protected:
    void FixedUpdate() override {
        _left -= GetScene().GetTime().DeltaTime();
        if (_left < 0) {
            _left += _interval;
            ++_ticks;
        }
    }

private:
    double _interval;
    double _left;
    std::uint64_t _ticks = 0;
};

struct BusyScene {
    engine::Log log;
    engine::VirtualClock clock;
    std::unique_ptr<engine::Scene> scene;

    BusyScene(int groups, int routines, int timers) {
        log.SetEcho(false);
        scene = std::make_unique<engine::Scene>(log, clock);
        int made = 0;
        for (int g = 0; g < groups; ++g) {
            auto& parent = scene->CreateObject("Group " + std::to_string(g));
            parent.AddComponent<Bobber>(static_cast<float>(made++));
            for (int c = 0; c < 9; ++c) {
                auto& child = scene->CreateObject("Item", &parent.GetTransform());
                child.AddComponent<Bobber>(static_cast<float>(made++));
                const int index = g * 9 + c;
                if (index < routines)
                    child.AddComponent<Looper>(index % 2 == 0, 0.05 + 0.01 * (index % 7));
                if (index < timers) child.AddComponent<Countdown>(0.1 + 0.02 * (index % 5));
            }
        }
        scene->Load();
    }
};

// What else happens every frame besides the scene's own work.
struct Extras {
    bool pointer = false; // a finger held down and moving
    int toggles = 0;      // groups hidden in one frame and shown in the next
    int dormant = 0;      // components switched off right after being added (never started)
};

void RunFrames(benchmark::State& state, int groups, int routines, int timers, Extras extras = {}) {
    const std::uint64_t allocationsAtStart = bench::AllocationCounter::Count();
    BusyScene world(groups, routines, timers);
    const std::uint64_t setupAllocations = bench::AllocationCounter::Count() - allocationsAtStart;
    constexpr double dt = 1.0 / 60;
    using engine::InputEvent;
    std::vector<InputEvent> events;
    if (extras.pointer)
        world.scene->Step(dt,
                          std::vector{InputEvent::Finger(InputEvent::Type::FingerDown, 0, {0, 0})});
    for (int i = 0; i < extras.dormant; ++i)
        world.scene->CreateObject("Dormant").AddComponent<Bobber>(0.0f).SetEnabled(false);
    long long frame = 0;
    auto step = [&] {
        events.clear();
        if (extras.pointer) {
            const auto f = static_cast<float>(frame % 500);
            events.push_back(InputEvent::Finger(InputEvent::Type::FingerMove, 0, {f, f}));
        }
        for (int i = 0; i < extras.toggles && i < groups; ++i)
            world.scene->GetRoot(i).SetActive(frame % 2 != 0);
        world.clock.AdvanceRealtime(dt);
        world.scene->Step(dt, events);
        ++frame;
    };
    // Warm up: every Start has run, every vector has reached its steady size.
    for (int i = 0; i < 120; ++i)
        step();

    const std::uint64_t allocationsBefore = bench::AllocationCounter::Count();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCounter::Count() - allocationsBefore;
    state.counters["objects"] = static_cast<double>(groups * 10);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    state.counters["allocs_total"] = static_cast<double>(allocations);
    // Shows the counting hook works: building the scene allocates plenty.
    state.counters["allocs_setup"] = static_cast<double>(setupAllocations);
    if (world.log.Count(engine::LogLevel::Error) != 0)
        state.SkipWithError("the scene logged errors");
}

void BM_FrameLoop(benchmark::State& state) {
    RunFrames(state, 200, 300, 300);
}
void BM_FrameLoopUpdateOnly(benchmark::State& state) {
    RunFrames(state, 200, 0, 0);
}
void BM_FrameLoopEmpty(benchmark::State& state) {
    RunFrames(state, 0, 0, 0);
}
void BM_FrameLoopWithPointerAndToggles(benchmark::State& state) {
    RunFrames(state, 200, 300, 300, Extras{.pointer = true, .toggles = 20});
}
void BM_FrameLoopWithDormantComponents(benchmark::State& state) {
    RunFrames(state, 200, 300, 300, Extras{.dormant = 50});
}

// A page switch: one page of 1,000 objects is deactivated and another shown, in a scene that
// also runs the busy scene above. Measures the SetActive pair alone.
void BM_PageSwitch(benchmark::State& state) {
    BusyScene world(200, 300, 300);
    auto makePage = [&](const char* name) -> engine::SceneObject& {
        auto& page = world.scene->CreateObject(name);
        for (int g = 0; g < 100; ++g) {
            auto& group = world.scene->CreateObject("Group", &page.GetTransform());
            group.AddComponent<Bobber>(0.0f);
            for (int c = 0; c < 9; ++c)
                world.scene->CreateObject("Item", &group.GetTransform()).AddComponent<Bobber>(0.0f);
        }
        return page;
    };
    engine::SceneObject* shown = &makePage("Page A");
    engine::SceneObject* hidden = &makePage("Page B");
    hidden->SetActive(false);
    for (int i = 0; i < 10; ++i)
        world.scene->Step(1.0 / 60);
    const std::uint64_t allocationsBefore = bench::AllocationCounter::Count();
    std::uint64_t switches = 0;
    for (auto _ : state) {
        shown->SetActive(false);
        hidden->SetActive(true);
        std::swap(shown, hidden);
        ++switches;
    }
    state.counters["allocs_per_switch"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCounter::Count() - allocationsBefore) /
        static_cast<double>(switches));
}

BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopWithPointerAndToggles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoopWithDormantComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
