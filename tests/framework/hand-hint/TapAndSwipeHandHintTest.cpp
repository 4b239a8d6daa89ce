/*
 * Plays tap and swipe hints over simulated time and checks position, animator state and the end of
 * the animation. A shared template builds the same scene for either hint: a root that carries the
 * position and a child that holds the animator and the hint. Each test calls Init, then Play, and
 * steps the world to moments inside or after a phase.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/hand-hint/SwipeHandHint.h"
#include "framework/hand-hint/TapHandHint.h"
#include "tests/support/HandAnimator.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A plain struct and not a test fixture class, so each test can name the hint type it needs. The
// frame stepped at the end comes before any Init or Play.
template <class Hint> struct HandOf {
    test::TestWorld world;
    engine::Transform* root = nullptr;
    Hint* hint = nullptr;
    HandOf() {
        root = &world.Scene().CreateObject("Hand").GetTransform();
        engine::SceneObject& object = world.Scene().CreateObject("HandHint", root);
        object.AddComponent<engine::Animator>().SetController(test::TapHandController());
        hint = &object.AddComponent<Hint>();
        world.StepFrames(1);
    }
    float X() const { return root->GetPosition().x; }
    float Y() const { return root->GetPosition().y; }
};

TEST(TapHand, AppearsMovesOnlyAfterItHasAppearedThenTapsAndFinishes) {
    HandOf<orvanta::TapHandHint> h;
    // The checks fall at 0.15 s (still appearing), 0.5 s (on the way), 0.8 s (arrived and tapping)
    // and 1.5 s (done).
    h.hint->Init({0, -100}, {0, 0}, engine::Seconds(0.5), false);
    h.hint->Play();
    EXPECT_EQ(h.hint->Animator->GetCurrentStateName(), "hand_Appears");
    EXPECT_EQ(h.Y(), -100.0f);
    h.world.StepSeconds(0.15);
    EXPECT_EQ(h.Y(), -100.0f) << "no move before it has appeared";
    h.world.StepSeconds(0.35);
    EXPECT_GT(h.Y(), -100.0f);
    EXPECT_LT(h.Y(), 0.0f);
    h.world.StepSeconds(0.3);
    EXPECT_EQ(h.Y(), 0.0f);
    EXPECT_EQ(h.hint->Animator->GetCurrentStateName(), "hand_Taps");
    EXPECT_TRUE(h.hint->IsAnimating());
    h.world.StepSeconds(0.7);
    EXPECT_FALSE(h.hint->IsAnimating());
}

TEST(TapHand, PlayingTwiceRestartsAtTheStartAndReplacesTheMove) {
    HandOf<orvanta::TapHandHint> h;
    h.hint->Init({0, -100}, {0, 0}, engine::Seconds(0.5), false);
    h.hint->Play();
    // At 0.45 s the first move is under way. If it survived the second Play, it would pull the
    // hand off -100 within the next 0.15 s, while the new one is still appearing.
    h.world.StepSeconds(0.45);
    h.hint->Play();
    EXPECT_EQ(h.Y(), -100.0f);
    EXPECT_EQ(h.hint->Animator->GetCurrentStateName(), "hand_Appears");
    h.world.StepSeconds(0.15);
    EXPECT_EQ(h.Y(), -100.0f) << "the old move was replaced, not left running";
    h.hint->Stop();
    EXPECT_EQ(h.hint->Animator->GetCurrentStateName(), "hand_Idle");
    EXPECT_FALSE(h.hint->IsAnimating());
}

TEST(SwipeHand, EveryPlayResetsTurnAndMirrorBeforeItsDirection) {
    HandOf<orvanta::SwipeHandHint> h;
    // Turn and mirror are applied to the hint's own transform and the position to its parent, so
    // the two are read from different objects.
    engine::Transform& t = h.hint->GetTransform();
    h.hint->Init({10, 20}, orvanta::SwipeDirection::RightToLeft, true);
    h.hint->Play();
    EXPECT_EQ(t.GetLocalScale().x, -1.0f);
    EXPECT_EQ(h.root->GetLocalPosition().x, 10.0f);
    h.hint->Init({10, 20}, orvanta::SwipeDirection::BottomToTop, true);
    h.hint->Play();
    EXPECT_EQ(t.GetLocalScale().x, 1.0f) << "not left mirrored";
    EXPECT_EQ(t.GetLocalEulerAngles().z, 90.0f);
    h.hint->Init({10, 20}, orvanta::SwipeDirection::TopToBottom, true);
    h.hint->Play();
    // The turn is set, not added: on top of the 90 left by the previous play, -90 would give 0.
    EXPECT_EQ(t.GetLocalEulerAngles().z, -90.0f);
    EXPECT_EQ(h.hint->Animator->GetCurrentStateName(), "hand_swipe");
    h.world.StepSeconds(0.6);
    EXPECT_FALSE(h.hint->IsAnimating());
}

} // namespace
