// The order of one frame, fixed-step quantisation, where components added mid-frame join,
// errors inside callbacks, and quitting.
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "tests/support/LifecycleProbe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test::LifecycleProbe;
using test::TestWorld;
using Hook = LifecycleProbe::Hook;
using Journal = std::vector<std::string>;

// The wait and the text are taken by value because the coroutine keeps its parameters across the
// suspension; a reference to a temporary would dangle by then. The journal is a reference and must
// outlive the routine.
engine::Routine NoteAfter(Journal& journal, engine::Routine wait, std::string what) {
    co_await std::move(wait);
    journal.push_back(what);
}
// Wrapping each kind of wait in a Routine gives NoteAfter a single parameter type for all of them.
engine::Routine Next() {
    co_await engine::NextFrame();
}
engine::Routine Seconds(double s) {
    co_await engine::WaitSeconds(s);
}
engine::Routine End() {
    co_await engine::EndOfFrame();
}

TEST(Frame, RunsItsPhasesInTheHouseOrder) {
    Journal journal;
    TestWorld world;
    engine::Scene& scene = world.Scene();
    auto& obj = scene.CreateObject("Obj");
    auto& probe = obj.AddComponent<LifecycleProbe>(journal, "c");
    auto& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<LifecycleProbe>(journal, "doomed");

    // Holding the subscriptions here keeps the handlers attached through the step; a subscription
    // that is dropped releases its handler.
    std::vector<engine::Subscription> hooks;
    hooks.push_back(
        scene.FixedStepped.Subscribe([&](double) { journal.push_back("FixedStepped"); }));
    hooks.push_back(scene.PointerDispatch.Subscribe([&] { journal.push_back("PointerDispatch"); }));
    hooks.push_back(
        scene.AnimationPhase.Subscribe([&](double) { journal.push_back("AnimationPhase"); }));
    hooks.push_back(scene.LayoutPhase.Subscribe([&] { journal.push_back("LayoutPhase"); }));
    hooks.push_back(scene.DrawPhase.Subscribe([&] { journal.push_back("DrawPhase"); }));
    hooks.push_back(scene.EndOfFramePhase.Subscribe([&] { journal.push_back("EndOfFramePhase"); }));

    (void)probe.StartRoutine(NoteAfter(journal, Next(), "routine NextFrame"));
    (void)probe.StartRoutine(NoteAfter(journal, Seconds(0.01), "routine WaitSeconds"));
    (void)probe.StartRoutine(NoteAfter(journal, End(), "routine EndOfFrame"));
    // Requested before the frame begins, so its hooks mark the point where the frame carries out
    // pending destruction: after LateUpdate and before layout.
    scene.Destroy(doomed);
    // Recording starts after setup and the journal is then cleared, so the Awake and OnEnable
    // lines from AddComponent do not precede the frame.
    probe.RecordAll();
    journal.clear();

    const std::vector<engine::InputEvent> focus{
        engine::InputEvent::Flag(engine::InputEvent::Type::Focus, true)};
    world.Events() = focus;
    // A frame of 0.02 gives exactly one fixed step and also outlasts the 0.01 second wait, so each
    // phase and each routine appears once.
    world.StepFrames(1, 0.02);
    // Start comes before the fixed steps, and the NextFrame and WaitSeconds routines resume
    // between Update and the animation phase. The EndOfFrame routine resumes after drawing but
    // ahead of the EndOfFramePhase handlers.
    EXPECT_EQ(journal,
              (Journal{"c.OnApplicationFocus", "c.Start", "c.FixedUpdate", "FixedStepped",
                       "PointerDispatch", "c.Update", "routine NextFrame", "routine WaitSeconds",
                       "AnimationPhase", "c.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy",
                       "LayoutPhase", "DrawPhase", "routine EndOfFrame", "EndOfFramePhase"}));
}

// Frame lengths -> FixedUpdate calls in each frame. Binary-exact lengths where it matters.
struct FixedCase {
    // Printed with a failed expectation, to tell which row broke.
    const char* what;
    double fixedStep;
    std::vector<double> frames;
    // Holds one entry for each entry in frames.
    std::vector<int> expectedSteps;
};

// Frame time gathers in an accumulator, whole steps are taken out of it and the remainder waits
// for the next frame. Past eight steps the surplus whole steps are thrown away and only the
// fraction stays, so one slow frame cannot cause a growing backlog.
TEST(Frame, FixedStepsComeFromTheAccumulatorAtMostEightPerFrame) {
    // With a step of 1/64, frames of 3/128 are 1.5 steps each and give 1, 2, 1, 2. A frame of 0.25
    // is 16 steps: 8 run and 8 are lost. With 1/128 added it is 16.5, and the kept half plus the
    // next 1/128 makes one step. In the 60 Hz row the sixth frame ends at 0.1, right on the fifth
    // step, so rounding must not lose it.
    const std::vector<FixedCase> cases{
        {"one step per step-long frame", 0.02, {0.02, 0.02, 0.02}, {1, 1, 1}},
        {"a short frame carries over", 0.02, {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
        {"two steps in a double frame", 0.02, {0.04}, {2}},
        {"60 Hz frames",
         0.02,
         {1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60},
         {0, 1, 1, 1, 1, 1}},
        {"a long frame is capped at 8", 0.02, {0.3, 0.02}, {8, 1}},
        {"the frame step itself is clamped", 0.02, {5.0}, {8}},
        {"exact halves", 1.0 / 64, {3.0 / 128, 3.0 / 128, 3.0 / 128, 3.0 / 128}, {1, 2, 1, 2}},
        {"capped, the whole dropped steps do not come back",
         1.0 / 64,
         {0.25, 1.0 / 64, 1.0 / 64},
         {8, 1, 1}},
        {"capped, the fraction is kept", 1.0 / 64, {0.25 + 1.0 / 128, 1.0 / 128}, {8, 1}},
        {"zero frame", 1.0 / 64, {0.0, 1.0 / 64}, {0, 1}},
    };
    for (const auto& c : cases) {
        Journal journal;
        // A new world for each row starts with an empty accumulator, so no remainder leaks from
        // one case into the next.
        TestWorld world;
        world.Scene().GetTime().SetFixedDeltaTime(c.fixedStep);
        auto& probe =
            world.Scene().CreateObject("Timer").AddComponent<LifecycleProbe>(journal, "t");
        double seenDelta = 0;
        // DeltaTime reads as the fixed step while FixedUpdate runs, whatever the frame length, so
        // it has to be sampled inside the hook.
        probe.On(Hook::FixedUpdate, [&] { seenDelta = world.Scene().GetTime().DeltaTime(); });
        std::vector<int> steps;
        for (double dt : c.frames) {
            // Count is a running total, so the steps of one frame are the difference across it.
            const int before = probe.Count(Hook::FixedUpdate);
            world.StepFrames(1, dt);
            steps.push_back(probe.Count(Hook::FixedUpdate) - before);
        }
        EXPECT_EQ(steps, c.expectedSteps) << c.what;
        // The delta is only sampled inside FixedUpdate, so a row without any steps would have
        // nothing to compare.
        if (probe.Count(Hook::FixedUpdate) > 0) {
            EXPECT_DOUBLE_EQ(seenDelta, c.fixedStep) << c.what;
        }
    }
}

TEST(Frame, BadFrameTimesFallBackInsteadOfStoppingTime) {
    Journal journal;
    TestWorld world;
    auto& time = world.Scene().GetTime();
    auto& probe = world.Scene().CreateObject("Timer").AddComponent<LifecycleProbe>(journal, "t");
    // A NaN that got into the clock would spread to every later sum. The frame is logged and adds
    // no time, but it still runs its updates.
    world.StepFrames(1, std::nan(""));
    EXPECT_TRUE(
        world.LogContains("[error] a frame was stepped with a frame time that is not a number"));
    EXPECT_EQ(time.TimeSinceStart(), 0);
    world.StepFrames(1, -1.0);
    EXPECT_EQ(time.TimeSinceStart(), 0) << "time never runs backwards";
    // Taken literally, a negative maximum would clamp each frame below zero, and a zero fixed step
    // could never use up the accumulator. The frame that follows must still advance by 0.02 and
    // run one fixed step.
    time.SetMaximumDeltaTime(-1);
    time.SetFixedDeltaTime(0);
    world.StepFrames(1, 0.02);
    EXPECT_DOUBLE_EQ(time.TimeSinceStart(), 0.02) << "time still runs";
    EXPECT_EQ(probe.Count(Hook::FixedUpdate), 1);
    // All three frames reached Update, including the two that added no time.
    EXPECT_EQ(probe.Count(Hook::Update), 3);
}

TEST(Frame, FiftyFixedStepsInOneSecondOfSixtyHertzFrames) {
    Journal journal;
    TestWorld world;
    auto& probe = world.Scene().CreateObject("Timer").AddComponent<LifecycleProbe>(journal, "t");
    // One second is 60 frames and 50 steps of 0.02. The last step falls on the very end of the
    // second, where accumulated rounding error could drop it and leave 49.
    world.StepSeconds(1.0);
    EXPECT_EQ(world.Scene().GetTime().FrameCount(), 60);
    EXPECT_EQ(probe.Count(Hook::FixedUpdate), 50);
    EXPECT_NEAR(world.Scene().GetTime().FixedTime(), 1.0, 1e-9);
}

// Where a component added during a phase first takes part (Start runs at the pending-start
// points before the fixed steps and before pointer dispatch).
struct JoinCase {
    // Matched against the phase names in the test body; a name that matches none attaches nothing
    // and fails the ASSERT there.
    const char* addedIn;
    // True when the phase comes before the second pending-start point, the one ahead of pointer
    // dispatch.
    bool updatesInTheSameFrame;
};

TEST(Frame, AComponentAddedMidFrameStartsAtTheNextPendingStartPoint) {
    const std::vector<JoinCase> cases{
        {"FixedUpdate", true}, {"FixedStepped", true}, {"PointerDispatch", false},
        {"Update", false},     {"LateUpdate", false},  {"DrawPhase", false},
    };
    for (const auto& c : cases) {
        Journal journal;
        TestWorld world;
        auto& host = world.Scene().CreateObject("Host");
        auto& adder = host.AddComponent<LifecycleProbe>(journal, "adder");
        LifecycleProbe* added = nullptr;
        // The hook or event fires again in the second frame, so this latch limits the test to one
        // added component.
        bool armed = true;
        auto add = [&] {
            if (!armed) return;
            armed = false;
            // Awake and OnEnable run inside AddComponent, which is why their lines come before
            // added.created.
            added = &host.AddComponent<LifecycleProbe>(journal, "added");
            added->Record({Hook::Start, Hook::FixedUpdate, Hook::Update, Hook::LateUpdate});
            journal.push_back("added.created");
        };
        // Copied into a std::string so that the comparisons below look at the text and not at
        // pointers.
        const std::string where = c.addedIn;
        std::vector<engine::Subscription> subs;
        if (where == "FixedUpdate") adder.On(Hook::FixedUpdate, add);
        if (where == "Update") adder.On(Hook::Update, add);
        if (where == "LateUpdate") adder.On(Hook::LateUpdate, add);
        if (where == "FixedStepped")
            subs.push_back(world.Scene().FixedStepped.Subscribe([&](double) { add(); }));
        if (where == "PointerDispatch")
            subs.push_back(world.Scene().PointerDispatch.Subscribe(add));
        if (where == "DrawPhase") subs.push_back(world.Scene().DrawPhase.Subscribe(add));

        journal.clear();
        world.StepFrames(1, 0.02);
        // Stops the test if the phase never ran the action; otherwise the journal checks would
        // fail without saying why.
        ASSERT_NE(added, nullptr) << where;
        // The adder writes to the same journal, so only the lines of the added component are kept.
        std::erase_if(journal, [](const std::string& line) { return !line.starts_with("added."); });
        // Even when added in FixedUpdate it gets no FixedUpdate in this frame: its Start waits for
        // the point after the fixed steps. From pointer dispatch on, both start points have passed
        // and nothing more happens until the next frame.
        const Journal sameFrame = c.updatesInTheSameFrame
                                      ? Journal{"added.Awake", "added.OnEnable", "added.created",
                                                "added.Start", "added.Update",   "added.LateUpdate"}
                                      : Journal{"added.Awake", "added.OnEnable", "added.created"};
        EXPECT_EQ(journal, sameFrame) << where;
        journal.clear();
        world.StepFrames(1, 0.02);
        std::erase_if(journal, [](const std::string& line) { return !line.starts_with("added."); });
        // Late joiners start at the first start point of this frame, ahead of the fixed steps, so
        // they miss no FixedUpdate here.
        const Journal nextFrame =
            c.updatesInTheSameFrame
                ? Journal{"added.FixedUpdate", "added.Update", "added.LateUpdate"}
                : Journal{"added.Start", "added.FixedUpdate", "added.Update", "added.LateUpdate"};
        EXPECT_EQ(journal, nextFrame) << where;
    }
}

// Throws on every Update, so each frame should log one error.
class Thrower final : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("bad update"); }
};

TEST(Frame, AnExceptionInUpdateIsLoggedWithTheObjectAndTheOthersStillUpdate) {
    Journal journal;
    TestWorld world;
    auto& before =
        world.Scene().CreateObject("Before").AddComponent<LifecycleProbe>(journal, "before");
    world.Scene().CreateObject("Broken Button").AddComponent<Thrower>();
    // Created last, so its Update comes after the throwing one and only runs if the pass goes on
    // past the exception.
    auto& after =
        world.Scene().CreateObject("After").AddComponent<LifecycleProbe>(journal, "after");
    world.StepFrames(2);
    EXPECT_EQ(before.Count(Hook::Update), 2);
    EXPECT_EQ(after.Count(Hook::Update), 2);
    EXPECT_EQ(after.Count(Hook::LateUpdate), 2);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 2u);
    // The line names the class, the hook, the message and the object. The class name includes its
    // namespace, so moving Thrower elsewhere changes the expected text.
    EXPECT_EQ(world.LastLogLines(1).front(),
              "[error] exception in (anonymous namespace)::Thrower::Update: bad update "
              "(Broken Button)");
}

TEST(Frame, AnExceptionInAnyHookIsLoggedAndTheFrameGoesOn) {
    // Each hook throws every time; the count says it was still called every time it was due.
    struct Case {
        Hook hook;
        // How often the hook is due over the whole sequence below, not per frame.
        int calls;
    };
    // OnEnable is due at the first activation and the reactivation, OnDisable at the deactivation
    // and the destruction. FixedUpdate and LateUpdate are due in the first two frames only,
    // because Destroy comes before the third. Awake, Start and OnDestroy stay at one: throwing
    // does not make them run again.
    for (const auto [hook, calls] :
         {Case{Hook::Awake, 1}, Case{Hook::OnEnable, 2}, Case{Hook::Start, 1},
          Case{Hook::FixedUpdate, 2}, Case{Hook::LateUpdate, 2}, Case{Hook::OnDisable, 2},
          Case{Hook::OnDestroy, 1}}) {
        Journal journal;
        TestWorld world;
        auto& obj = world.Scene().CreateObject("Faulty");
        obj.SetActive(false); // so the action is in place before Awake
        auto& probe = obj.AddComponent<LifecycleProbe>(journal, "bad", 0);
        int thrown = 0; // counted here: the probe is gone by the end
        probe.On(hook, [&thrown] {
            ++thrown;
            throw std::logic_error("boom");
        });
        auto& other =
            world.Scene().CreateObject("Other").AddComponent<LifecycleProbe>(journal, "other");
        obj.SetActive(true);
        world.StepFrames(2, 0.02);
        obj.SetActive(false);
        obj.SetActive(true);
        world.Scene().Destroy(obj);
        world.StepFrames(1, 0.02);
        const char* name = LifecycleProbe::HookName(hook);
        // Two frames plus the one that removes the faulty object: the neighbour missed none of
        // them.
        EXPECT_EQ(other.Count(Hook::Update), 3) << name;
        EXPECT_EQ(thrown, calls) << name;
        EXPECT_TRUE(world.LogContains("::" + std::string(name) + ": boom (Faulty)")) << name;
    }

    Journal journal;
    TestWorld world;
    // This handler belongs to no component, so its log line names the phase and carries no object
    // name.
    auto sub = world.Scene().DrawPhase.Subscribe([] { throw std::runtime_error("draw failed"); });
    auto& probe = world.Scene().CreateObject("Obj").AddComponent<LifecycleProbe>(journal, "p");
    world.StepFrames(2);
    EXPECT_TRUE(world.LogContains("[error] exception in draw: draw failed"));
    EXPECT_EQ(probe.Count(Hook::Update), 2);
}

TEST(Frame, AQuitRequestTakesEffectAtTheEndOfTheFrame) {
    Journal journal;
    TestWorld world;
    auto& app = world.Scene().GetApplication();
    auto& probe = world.Scene().CreateObject("App").AddComponent<LifecycleProbe>(journal, "app");
    // The guard makes the request once, on the first Update.
    probe.On(Hook::Update, [&] {
        if (!app.IsQuitRequested()) app.Quit();
    });
    // HasQuit, unlike IsQuitRequested, stays false until the frame is over, so later phases of the
    // requesting frame still see a running application.
    probe.On(Hook::LateUpdate,
             [&] { journal.push_back(app.HasQuit() ? "late: quit" : "late: running"); });
    auto draw = world.Scene().DrawPhase.Subscribe(
        [&] { journal.push_back(app.HasQuit() ? "draw: quit" : "draw: running"); });
    auto end = world.Scene().EndOfFramePhase.Subscribe([&] {
        journal.push_back(app.HasQuit() ? "end: quit" : "end: running");
        // Logging from the last phase shows that shutdown work placed there still runs in the
        // quitting frame.
        world.Scene().GetLog().Info("quit");
    });
    world.StepFrames(1);
    EXPECT_TRUE(app.HasQuit());
    EXPECT_EQ(journal, (Journal{"app.Awake", "app.OnEnable", "app.Start", "late: running",
                                "draw: running", "end: running"}));
    EXPECT_TRUE(world.LogContains("[info] quit"));

    // The platform's quit event behaves the same way.
    TestWorld other;
    // Built by a lambda called on the spot, because only the type is set here and there is no flag
    // to pass.
    other.Events().push_back([] {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::Quit;
        return e;
    }());
    auto& p = other.Scene().CreateObject("P").AddComponent<LifecycleProbe>(journal, "p");
    other.StepFrames(1);
    // The event was queued before the step, yet the frame still ran through to LateUpdate before
    // the quit took effect.
    EXPECT_EQ(p.Count(Hook::LateUpdate), 1);
    EXPECT_TRUE(other.Scene().GetApplication().HasQuit());
}

} // namespace
