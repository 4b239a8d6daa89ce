/*
 * Checks when DispatcherTimer ticks by stepping a scene by hand and noting the fixed-step count at
 * each tick. World builds the scene, the timer and the counter; a test sets the interval, calls
 * Begin to zero the count and start the timer, then Run to advance. Expected ticks are therefore
 * exact step numbers, not times with a tolerance.
 */
#include "framework/pages/DispatcherTimer.h"

#include "engine/core/Scene.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace orvanta;

namespace {
struct World {
    // Comes first because the members below are initialised from it, in declaration order.
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    engine::Scene& scene = world.Scene();
    engine::Log& log = world.Log();
    engine::SceneObject& holder = scene.CreateObject("Holder");
    DispatcherTimer& timer = holder.AddComponent<DispatcherTimer>();
    std::vector<long long> ticks; // fixed steps counted from Begin
    long long steps = 0;
    engine::Subscription counter = scene.FixedStepped.Subscribe([this](double) { ++steps; });

    World() {
        // 1/64 s steps keep the arithmetic exact.
        scene.GetTime().SetFixedDeltaTime(1.0 / 64);
        scene.Load();
        timer.Tick.Add([this](DispatcherTimer*, const engine::EventArgs&) { ticks.push_back(steps); });
    }
    void Begin() {
        steps = 0;
        timer.Begin();
    }
    void Run(int fixedSteps) {
        for (int i = 0; i < fixedSteps; ++i) scene.Step(1.0 / 64);
    }
};
} // namespace

TEST(DispatcherTimer, IntervalsAreCountedInFixedSteps) {
    struct Case {
        double intervalSeconds;
        int milliseconds;
        bool looped;
        int runSteps;
        std::vector<long long> expected; // FixedUpdate runs before FixedStepped counts the step
    };
    // 125 ms is 8 steps of 1/64 s, so the ninth update goes below zero, with 8 steps counted. A
    // looped timer starts each round from the full interval, hence 4, 9, 14 and not 4, 8, 12.
    const Case cases[] = {
        {0, 0, false, 3, {0}},               // zero interval: the first fixed step
        {0.0625, 0, false, 10, {4}},         // 4 steps of 1/64 reach zero, the 5th goes below
        {0, 125, false, 12, {8}},            // milliseconds when Interval is not positive
        {0.0625, 0, true, 15, {4, 9, 14}},   // looped: every 5 steps
    };
    for (const auto& c : cases) {
        World w;
        w.timer.Interval = engine::Seconds(c.intervalSeconds);
        w.timer.IntervalMilliseconds = c.milliseconds;
        w.timer.IsLooped = c.looped;
        w.Begin();
        w.Run(c.runSteps);
        EXPECT_EQ(w.ticks, c.expected) << c.intervalSeconds << " " << c.milliseconds;
    }
}

TEST(DispatcherTimer, StopThenBeginStartsAFullInterval) {
    World w;
    w.timer.Interval = engine::Seconds(1);
    w.timer.IsLooped = true;
    w.Begin();
    w.Run(40);
    w.timer.Stop();
    w.Run(100);
    EXPECT_TRUE(w.ticks.empty());
    // Had the 40 steps run before Stop been kept, the tick would come in the 25th step from here.
    w.Begin();
    w.Run(64);
    EXPECT_TRUE(w.ticks.empty()) << "1 s is 64 steps to zero; the tick needs the 65th";
    w.Run(1);
    EXPECT_EQ(w.ticks.size(), 1u);
}

TEST(DispatcherTimer, ATimerOnAnInactiveObjectDoesNotRun) {
    World w;
    w.timer.Interval = engine::Seconds(0);
    w.Begin();
    w.holder.SetActive(false); // StopOnDisable
    w.Run(5);
    // Activating the object again does not resume a timer that was stopped when it was disabled.
    w.holder.SetActive(true);
    w.Run(5);
    EXPECT_TRUE(w.ticks.empty());

    w.timer.StopOnDisable = false;
    w.timer.DestroyOnDisable = true;
    // Goes empty when the timer is destroyed, so it can be tested after the component is gone.
    engine::Ref<DispatcherTimer> ref(w.timer);
    w.holder.SetActive(false);
    w.Run(1);
    EXPECT_FALSE(ref);
}

TEST(DispatcherTimer, BeginInsideAOneShotTickLeavesItStopped) {
    World w;
    // Called while the tick is still being raised. The one-shot timer ends up disabled all the
    // same, so a restart has to be made after the tick has returned.
    w.timer.Tick.Add([&](DispatcherTimer* t, const engine::EventArgs&) { t->Begin(); });
    w.Begin();
    w.Run(5);
    EXPECT_EQ(w.ticks.size(), 1u);
    EXPECT_FALSE(w.timer.IsEnabled);
}
