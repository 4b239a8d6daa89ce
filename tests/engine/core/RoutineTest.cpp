// Routines: synchronous start, waits, nesting, stopping, refusal and errors.
#include "engine/core/Routine.h"

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test::TestWorld;
using Journal = std::vector<std::string>;

// Hosts routines for the tests and notes the frame in which each step ran.
class Host final : public engine::Component {
public:
    explicit Host(Journal& journal) : _journal(journal) {}
    // Entries read like "before@3", so a single comparison of the journal checks both the order
    // and the frame of the steps.
    void Note(const std::string& what) {
        _journal.push_back(what + "@" + std::to_string(GetScene().GetTime().FrameCount()));
    }

private:
    Journal& _journal;
};

// The order of the members matters: the host keeps a reference to journal, so journal is built
// before world and destroyed after it. obj and host refer to things created in world's scene and
// need it built first.
struct Fixture {
    Journal journal;
    TestWorld world;
    engine::SceneObject& obj = world.Scene().CreateObject("Host");
    Host& host = obj.AddComponent<Host>(journal);
};

// The coroutine frame holds host as a reference, so the host must outlive the routine.
engine::Routine WaitThenNote(Host& host, double seconds) {
    host.Note("before");
    co_await engine::WaitSeconds(seconds);
    host.Note("after");
}

TEST(Routine, RunsToItsFirstWaitInsideStartRoutineAndAZeroOrNegativeWaitCostsNoFrame) {
    for (double wait : {0.0, -1.0}) {
        Fixture f;
        f.world.StepFrames(3);
        auto handle = f.host.StartRoutine(WaitThenNote(f.host, wait));
        // Both entries are there before another frame is stepped, so the wait did not suspend the
        // routine at all.
        EXPECT_EQ(f.journal, (Journal{"before@3", "after@3"})) << "wait " << wait;
        EXPECT_TRUE(handle);
    }
    Fixture f;
    f.world.StepFrames(3);
    (void)f.host.StartRoutine(WaitThenNote(f.host, 0.5));
    EXPECT_EQ(f.journal, (Journal{"before@3"}));
}

// A wait of t resumes in the first frame whose game time reaches the start time plus t.
struct SecondsCase {
    double dt;
    double wait;
    int framesLater;
};

TEST(Routine, WaitSecondsResumesInTheFirstFrameAtWhichTheTimeHasElapsed) {
    const std::vector<SecondsCase> cases{
        {1.0 / 64, 1.0 / 64, 1}, {1.0 / 64, 0.5, 32}, {1.0 / 64, 0.5 + 1.0 / 128, 33},
        {1.0 / 64, 1e-6, 1},     {1.0 / 60, 1.0, 60}, {1.0 / 60, 0.2, 12},
        {0.1, 0.25, 3},
    };
    // With steps of 0.1 a wait of 0.25 passes 0.1 and 0.2 and resumes at 0.3, three frames later.
    // Steps of 1/64 are exact in binary but 1/60 and 0.1 are not, so those cases also check that
    // rounding in the summed time costs no extra frame.
    for (const auto& c : cases) {
        Fixture f;
        f.world.StepFrames(2, c.dt);
        (void)f.host.StartRoutine(WaitThenNote(f.host, c.wait));
        // Stops one frame short of the expected one, where only "before" may be noted; for
        // framesLater 1 this steps no frame.
        f.world.StepFrames(c.framesLater - 1, c.dt);
        EXPECT_EQ(f.journal.size(), 1u) << "too early: dt " << c.dt << " wait " << c.wait;
        f.world.StepFrames(1, c.dt);
        EXPECT_EQ(f.journal, (Journal{"before@2", "after@" + std::to_string(2 + c.framesLater)}))
            << "dt " << c.dt << " wait " << c.wait;
    }
}

engine::Routine EveryFrame(Host& host, int count) {
    for (int i = 0; i < count; ++i) {
        host.Note("tick");
        co_await engine::NextFrame();
    }
    host.Note("done");
}

TEST(Routine, NextFrameResumesInTheNextFrameAndEndOfFrameAfterTheDrawOfTheSameFrame) {
    Fixture f;
    auto draw = f.world.Scene().DrawPhase.Subscribe([&] { f.host.Note("draw"); });
    f.world.StepFrames(1);
    // Drops the draw@1 of the frame just stepped. The frame count stays 1 until the next step, so
    // the routine's first tick is also marked @1.
    f.journal.clear();

    (void)f.host.StartRoutine(EveryFrame(f.host, 2));
    f.world.StepFrames(3);
    // In frames 2 and 3 the routine's entry comes before the draw: NextFrame resumes ahead of the
    // draw phase.
    EXPECT_EQ(f.journal, (Journal{"tick@1", "tick@2", "draw@2", "done@3", "draw@3", "draw@4"}));

    // Started inside Update, an end-of-frame wait completes after that frame's draw.
    f.journal.clear();
    struct Starter final : engine::Component {
        Host* host = nullptr;
        bool go = false;
        void Update() override {
            if (!go) return;
            // Cleared before starting, so the second of the two frames below does not start
            // another routine.
            go = false;
            (void)StartRoutine([](Host& h) -> engine::Routine {
                // The lambda captures nothing and gets the host as a parameter: parameters live on
                // in the coroutine frame, while captures would die with the temporary lambda at
                // the first suspension.
                h.Note("update");
                co_await engine::EndOfFrame();
                h.Note("end of frame");
                co_await engine::EndOfFrame();
                h.Note("next end of frame");
            }(*host));
        }
    };
    auto& starter = f.obj.AddComponent<Starter>();
    starter.host = &f.host;
    starter.go = true;
    f.world.StepFrames(2);
    // Four frames have run, so the next is 5. The second wait begins after the draw of frame 5 and
    // must hold until the end of frame 6, not complete at once.
    EXPECT_EQ(f.journal,
              (Journal{"update@5", "draw@5", "end of frame@5", "draw@6", "next end of frame@6"}));
}

engine::Routine Inner(Host& host) {
    host.Note("inner start");
    co_await engine::NextFrame();
    host.Note("inner resumed");
    co_await engine::WaitSeconds(0);
    host.Note("inner end");
}

engine::Routine Outer(Host& host) {
    host.Note("outer start");
    // Inner runs up to its own first wait inside this co_await; Outer goes on only when Inner has
    // finished.
    co_await Inner(host);
    host.Note("outer after inner");
    co_await Inner(host);
    co_await engine::NextFrame();
    host.Note("outer end");
}

TEST(Routine, AwaitingARoutineRunsItAsAStep) {
    Fixture f;
    (void)f.host.StartRoutine(Outer(f.host));
    f.world.StepFrames(4);
    // Inner's zero wait does not suspend and its end hands control straight back, so from "inner
    // resumed" to the second "inner start" everything falls in frame 1. The fourth frame adds
    // nothing.
    EXPECT_EQ(f.journal, (Journal{"outer start@0", "inner start@0", "inner resumed@1",
                                  "inner end@1", "outer after inner@1", "inner start@1",
                                  "inner resumed@2", "inner end@2", "outer end@3"}));
}

// The name is taken by value, as the routine runs on long after the argument passed at the start
// is gone.
engine::Routine Forever(Host& host, std::string name) {
    for (;;) {
        // Waiting before noting means that starting the routine writes nothing; its first entry
        // comes in the next frame.
        co_await engine::NextFrame();
        host.Note(name);
    }
}

TEST(Routine, DeactivatingTheOwnerStopsItsRoutinesAndStopRoutineStopsOne) {
    Fixture f;
    auto a = f.host.StartRoutine(Forever(f.host, "a"));
    auto b = f.host.StartRoutine(Forever(f.host, "b"));
    f.world.StepFrames(1);
    EXPECT_EQ(f.journal, (Journal{"a@1", "b@1"}));

    f.host.StopRoutine(a);
    f.world.StepFrames(1);
    EXPECT_EQ(f.journal, (Journal{"a@1", "b@1", "b@2"}));

    // No frame is stepped between the two calls, so a check of the active state made once per
    // frame would miss this.
    f.obj.SetActive(false);
    f.obj.SetActive(true);
    f.world.StepFrames(2);
    EXPECT_EQ(f.journal.size(), 3u) << "a stopped routine does not come back on reactivation";

    // Disabling only the component keeps its routines, as the owner is still active.
    (void)f.host.StartRoutine(Forever(f.host, "c"));
    f.host.SetEnabled(false);
    f.world.StepFrames(1);
    // Four frames were stepped before this one, hence @5, noted while the host was disabled.
    EXPECT_EQ(f.journal.back(), "c@5");

    // A destroyed owner's routines stop at once.
    f.world.Scene().Destroy(f.obj);
    f.world.StepFrames(2);
    // Only the journal may be read now, since it belongs to the fixture; f.obj and f.host refer to
    // destroyed objects.
    EXPECT_EQ(f.journal.back(), "c@5");
    (void)b;
}

engine::Routine HidesItsOwner(Host& host, engine::SceneObject& owner) {
    host.Note("hide");
    // Stopping must not destroy the coroutine while its body is running: the call returns here and
    // the step goes on to the next co_await.
    owner.SetActive(false);
    host.Note("rest of the step");
    co_await engine::NextFrame();
    host.Note("never");
}

TEST(Routine, ARoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
    Fixture f;
    (void)f.host.StartRoutine(Forever(f.host, "other"));
    (void)f.host.StartRoutine(HidesItsOwner(f.host, f.obj));
    EXPECT_EQ(f.journal, (Journal{"hide@0", "rest of the step@0"}));
    // Active again before any frame runs, so neither routine may add an entry by resuming; "other"
    // would otherwise note itself in each of the three frames.
    f.obj.SetActive(true);
    f.world.StepFrames(3);
    EXPECT_EQ(f.journal.size(), 2u);
}

TEST(Routine, StartingOnAnInactiveOwnerIsRefusedWithALogLine) {
    Fixture f;
    f.obj.SetActive(false);
    // A wait of 0 would note both entries at once if the body ran, so an empty journal proves the
    // refusal came first.
    auto handle = f.host.StartRoutine(WaitThenNote(f.host, 0));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(f.journal.empty()) << "the body never runs";
    EXPECT_TRUE(f.world.LogContains("routine cannot start on an inactive object (Host)"));
}

engine::Routine Throws(Host& host, bool beforeFirstWait) {
    host.Note("run");
    if (beforeFirstWait) throw std::runtime_error("broken at once");
    co_await engine::NextFrame();
    throw std::runtime_error("broken later");
}

engine::Routine ThrowsNested(Host& host) {
    // The exception thrown in the inner routine comes out of this co_await, so the line below is
    // skipped.
    co_await Throws(host, false);
    host.Note("not reached");
}

TEST(Routine, AnExceptionInARoutineIsLoggedAsAnErrorNamingTheOwner) {
    Fixture f;
    (void)f.host.StartRoutine(Throws(f.host, true));
    EXPECT_TRUE(f.world.LogContains("[error] exception in a routine: broken at once (Host)"));

    (void)f.host.StartRoutine(ThrowsNested(f.host));
    f.world.StepFrames(2);
    EXPECT_TRUE(f.world.LogContains("[error] exception in a routine: broken later (Host)"));
    EXPECT_EQ(f.journal, (Journal{"run@0", "run@0"}));
    // One error for each failed start: the nested exception passes through two routines but is
    // logged once.
    EXPECT_EQ(f.world.LogCount(engine::LogLevel::Error), 2u);
}

} // namespace
