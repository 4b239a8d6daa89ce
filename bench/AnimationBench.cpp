// Time per frame of the animation phase, and heap allocations per frame in steady state:
// skeletons of the example figure playing their idle loop (posing only, nothing drawn), and
// objects playing the example clip (a scale, rotation and position track each).
#include "bench/AllocationCounter.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// Starts from this source file's path as the compiler saw it, so the source tree must still be
// there when the bench runs.
std::string Asset(const char* relative) {
    return (std::filesystem::path(__FILE__).parent_path() / "../assets/Resources" / relative)
        .string();
}

// The scene is constructed from the log and the clock, so both must stay declared before it; they
// are then also destroyed after it.
struct AnimScene {
    engine::Log log;
    engine::VirtualClock clock;
    engine::Scene scene{log, clock};
    AnimScene() {
        log.SetEcho(false);
        scene.Load();
    }
};

// Runs the setup and 120 warm-up steps, two seconds of scene time, before the timed loop, so
// loading and first-use growth count neither as time nor as allocations.
template <class Setup> void RunFrames(benchmark::State& state, AnimScene& world, Setup&& setup) {
    setup();
    for (int i = 0; i < 120; ++i)
        world.scene.Step(1.0 / 60); // warm: capacities settle
    long long frames = 0;
    // Read after the warm-up; an earlier read would charge the setup's allocations to the frames.
    const std::uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) {
        world.scene.Step(1.0 / 60);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCounter::Count() - before;
    // An average, so rare allocations show as fractions: 30 over 600 frames gives 0.05. The
    // fallback to 1 avoids dividing by zero when no frame ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
    // The count also covers setup and warm-up, so a warning while loading marks the run as an
    // error instead of passing off its time as a valid result.
    if (world.log.Count(engine::LogLevel::Warning) != 0)
        state.SkipWithError("the animation assets logged warnings");
}

void BM_SkeletonsPosing(benchmark::State& state) {
    AnimScene world;
    RunFrames(state, world, [&] {
        auto data = engine::SkeletonData::LoadFile(Asset("Skeletons/waver.json"), world.log);
        for (int i = 0; i < state.range(0); ++i) {
            auto& s = world.scene.CreateObject("Waver").AddComponent<engine::SkeletonAnimation>();
            s.SetSkeletonData(data);
            // Mixes the work: skins alternate, and every third skeleton waves while the others
            // idle, 17 of 50. The start times step by 0.01, up to 0.49 for the last, so skeletons
            // with the same animation are not all at the same point.
            s.SetSkin(i % 2 ? "1" : "2");
            s.SetAnimation(0, i % 3 ? "idle" : "wave", true)
                ->SetTrackTime(0.01f * static_cast<float>(i));
        }
    });
    state.counters["skeletons"] = static_cast<double>(state.range(0));
}

// The level-finish ride: the mascot's skeleton with every vehicle's slots, one ride a run.
void BM_RidePosing(benchmark::State& state) {
    // The benchmark argument indexes this list, so its length and the DenseRange below must change
    // together.
    static constexpr const char* Rides[] = {"balloon", "balloons", "basket", "bike",   "jetpack",
                                            "plane",   "rollers",  "skate",  "spring", "wheel"};
    const char* ride = Rides[state.range(0)];
    AnimScene world;
    RunFrames(state, world, [&] {
        auto data = engine::SkeletonData::LoadFile(Asset("Skeletons/plimo_ride.json"), world.log);
        auto& s = world.scene.CreateObject("Plimo").AddComponent<engine::SkeletonAnimation>();
        s.SetSkeletonData(data);
        s.SetSkin("9");
        s.SetAnimation(0, ride, true);
    });
    state.SetLabel(ride);
}

void BM_ClipPlayers(benchmark::State& state) {
    AnimScene world;
    RunFrames(state, world, [&] {
        engine::FieldRegistry fields;
        // Loaded once and handed to each player, so the number of players does not change the
        // number of loads.
        auto clip =
            engine::AnimationClip::LoadFile(Asset("Clips/example_pop.json"), fields, world.log);
        for (int i = 0; i < state.range(0); ++i) {
            auto& p = world.scene.CreateObject("Item").AddComponent<engine::ClipPlayer>();
            p.AddClip(clip);
        }
    });
    state.counters["players"] = static_cast<double>(state.range(0));
}

} // namespace

// Comparing 1 with 50 separates the fixed cost of a step from the cost per skeleton.
BENCHMARK(BM_SkeletonsPosing)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
// Both ends are included, giving ten runs, one for each name in Rides.
BENCHMARK(BM_RidePosing)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipPlayers)->Arg(200)->Unit(benchmark::kMicrosecond);
