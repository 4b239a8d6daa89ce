/*
 * Runs storyboards in a stepped scene and checks which values their animations deliver, in which
 * frame, and when Completed is raised. A test gets a storyboard from World, fills it with
 * animations, calls Begin and then advances time with Frames; the results gather in World's values
 * and completed, which the handlers write to. Finishing or stopping can destroy a storyboard
 * together with its animations, so references to them may be used only up to that frame, and an
 * engine::Ref is held where a test has to ask whether the storyboard is still there.
 */
#include "framework/animations/BackEase.h"
#include "framework/animations/DoubleAnimation.h"
#include "framework/animations/QuaternionAnimation.h"
#include "framework/animations/Storyboard.h"
#include "framework/animations/Vector3Animation.h"

#include "engine/core/Scene.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvanta;

namespace {
// Steps of a quarter second keep every sum exact.
constexpr double kStep = 0.25;

// The members depend on their order: scene and log are taken from world, and target is created in
// scene, so world has to stay first. The handlers capture this, so a World must stay where it was
// built.
struct World {
    test::TestWorld world;
    engine::Scene& scene = world.Scene();
    engine::Log& log = world.Log();
    engine::SceneObject& target = scene.CreateObject("Target");
    std::vector<float> values;
    int completed = 0;

    Storyboard& NewStoryboard() {
        Storyboard& s = target.AddComponent<Storyboard>();
        s.Completed.Add([this](Storyboard*, const engine::EventArgs&) { ++completed; });
        return s;
    }
    // Hands back the animation so that a test can adjust it before Begin. The handler reads a
    // float from the tick value, so it fits float animations only; other kinds need a handler of
    // their own.
    DoubleAnimation& Animate(Storyboard& s, float from, float to, double seconds) {
        auto& a = s.Add<DoubleAnimation>();
        a.From = from;
        a.To = to;
        a.Duration = engine::Seconds(seconds);
        a.Tick.Add([this](const SimpleAnimationBase::Value& v) { values.push_back(std::get<float>(v)); });
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kStep);
    }
};
} // namespace

TEST(Storyboard, DeliversEasedValuesThenCompletesOneFrameLater) {
    World w;
    Storyboard& s = w.NewStoryboard();
    w.Animate(s, 0, 1, 1.0);
    engine::Ref<Storyboard> ref(s);
    s.Begin();
    w.Frames(4);
    // The first value already includes one step; the last is exactly To.
    EXPECT_EQ(w.values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // Four steps of 0.25 make up the full second, so the last value came in frame 4. Completed
    // belongs to frame 5.
    EXPECT_EQ(w.completed, 0);
    w.Frames(1);
    EXPECT_EQ(w.completed, 1);
    EXPECT_FALSE(ref) << "a completed storyboard removes itself";
    // Two spare frames would reveal a repeated value or a second Completed.
    w.Frames(2);
    EXPECT_EQ(w.values.size(), 4u);
    EXPECT_EQ(w.completed, 1);
}

TEST(Storyboard, ZeroDurationAndEmptyStoryboards) {
    World w;
    Storyboard& s = w.NewStoryboard();
    // With no duration there is a single value, To, and From (3) does not appear. Completion still
    // waits for the next frame.
    w.Animate(s, 3, 7, 0.0);
    s.Begin();
    w.Frames(1);
    EXPECT_EQ(w.values, std::vector<float>{7});
    EXPECT_EQ(w.completed, 0);
    w.Frames(1);
    EXPECT_EQ(w.completed, 1);

    World e;
    Storyboard& empty = e.NewStoryboard();
    engine::Ref<Storyboard> ref(empty);
    empty.Begin();
    // With no animation there is no last value to wait for, so the first frame completes it.
    e.Frames(1);
    EXPECT_EQ(e.completed, 1);
    EXPECT_FALSE(ref);
}

TEST(Storyboard, AutoReverseRunsBackOnceAndLeavesTheEndsSwapped) {
    World w;
    Storyboard& s = w.NewStoryboard();
    DoubleAnimation& a = w.Animate(s, 0, 1, 0.5);
    a.AutoReverse = true;
    s.Begin();
    w.Frames(4);
    EXPECT_EQ(w.values, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
    // Read before the completion frame frees the storyboard and its children.
    EXPECT_EQ(a.From, 1);
    // The way back ran with the ends exchanged and used up AutoReverse, which is why the animation
    // is left as 1 to 0 without it.
    EXPECT_EQ(a.To, 0);
    EXPECT_FALSE(a.AutoReverse);
    w.Frames(2);
    EXPECT_EQ(w.completed, 1);
}

TEST(Storyboard, RepeatForeverSwingsOnlyWithAutoReverse) {
    World w;
    Storyboard& s = w.NewStoryboard();
    DoubleAnimation& a = w.Animate(s, 0, 1, 0.5);
    a.AutoReverse = true;
    a.RepeatForever = true;
    s.Begin();
    // Forty frames are ten seconds, or twenty legs of two frames. Forty values mean that no frame
    // is lost at a turning point.
    w.Frames(40);
    EXPECT_EQ(w.completed, 0);
    EXPECT_EQ(w.values.size(), 40u);
    s.Stop();
    w.Frames(2);
    EXPECT_EQ(w.completed, 0) << "Stop does not raise Completed";

    World single;
    Storyboard& s2 = single.NewStoryboard();
    single.Animate(s2, 0, 1, 0.5).RepeatForever = true;
    s2.Begin();
    // Without AutoReverse the repeat has no effect: two frames of values, completion in the third,
    // and nothing in the last two.
    single.Frames(5);
    EXPECT_EQ(single.values, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(single.completed, 1);
}

TEST(Storyboard, NegativeBeginTimeDelaysTheFirstValue) {
    World w;
    Storyboard& s = w.NewStoryboard();
    // The clock starts at -0.5, so the four frames stand at -0.25, 0, 0.25 and 0.5. The first
    // gives no value, and the others give 0, 0.5 and 1.
    w.Animate(s, 0, 1, 0.5).BeginTime = engine::Seconds(-0.5);
    s.Begin();
    w.Frames(1);
    EXPECT_TRUE(w.values.empty());
    w.Frames(3);
    EXPECT_EQ(w.values, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST(Storyboard, StopWithoutDestroyKeepsTheChildrenAndBeginRestarts) {
    World w;
    Storyboard& s = w.NewStoryboard();
    s.IsDestroyOnStop = false;
    w.Animate(s, 0, 1, 1.0);
    engine::Ref<Storyboard> ref(s);
    s.Begin();
    w.Frames(2);
    s.Stop();
    w.Frames(2);
    // An assertion rather than an expectation, because s is used again below and would dangle if
    // Stop had destroyed it.
    ASSERT_TRUE(ref);
    EXPECT_EQ(w.values, (std::vector<float>{0.25f, 0.5f}));
    s.Begin();
    w.Frames(1);
    // Half the run was done before Stop. Resuming would give 0.75, so 0.25 shows a start from the
    // beginning.
    EXPECT_EQ(w.values.back(), 0.25f);
}

TEST(Storyboard, RemovingTheObjectEndsWithoutCompleted) {
    World w;
    Storyboard& s = w.NewStoryboard();
    w.Animate(s, 0, 1, 1.0);
    s.Begin();
    w.Frames(1);
    // From here on target is a dangling reference once the frame ends. The five frames that follow
    // would have been enough to finish the animation and raise Completed.
    w.scene.Destroy(w.target);
    w.Frames(5);
    EXPECT_EQ(w.values.size(), 1u);
    EXPECT_EQ(w.completed, 0);
}

TEST(Storyboard, OvershootingEasingsAndRotations) {
    World w;
    Storyboard& s = w.NewStoryboard();
    DoubleAnimation& a = w.Animate(s, 0, 1, 1.0);
    auto back = std::make_unique<BackEase>();
    back->SetEasingMode(EasingMode::EaseOut);
    a.SetEasingFunction(std::move(back));
    auto& rot = s.Add<QuaternionAnimation>();
    rot.From = engine::Quaternion::Euler({0, 0, 0});
    rot.To = engine::Quaternion::Euler({0, 0, 90});
    rot.Duration = engine::Seconds(1.0);
    rot.SetEasingFunction(std::make_unique<BackEase>()); // dips before From
    std::vector<float> angles;
    rot.Tick.Add([&](const SimpleAnimationBase::Value& v) {
        const float z = std::get<engine::Quaternion>(v).EulerAngles().z;
        // Angles are read as 0 to 360, so a small backward turn shows up near 360. An angle of 350
        // becomes -10, which lets the test below look for a negative value.
        angles.push_back(z > 180 ? z - 360 : z);
    });
    auto& move = s.Add<Vector3Animation>();
    move.From = {0, 0, 0};
    move.To = {10, 20, 0};
    move.Duration = engine::Seconds(0.5);
    move.Tick.Add([&](const SimpleAnimationBase::Value& v) {
        w.target.GetTransform().SetLocalPosition(std::get<engine::Vector3>(v));
    });
    s.Begin();
    w.Frames(4);
    // The overshoot lies in the middle of the run, so the largest value is checked and not the
    // last.
    EXPECT_GT(*std::max_element(w.values.begin(), w.values.end()), 1.0f);
    EXPECT_LT(angles.front(), 0.0f) << "the back ease extrapolates the rotation backwards";
    EXPECT_NEAR(angles.back(), 90.0f, 1e-3f);
    // The move ends after two frames, and its target has to hold through the other two.
    EXPECT_EQ(w.target.GetTransform().GetLocalPosition(), (engine::Vector3{10, 20, 0}));
}
