/*
 * Drives a drag hint through simulated seconds and checks where the hand and the carried object
 * are, which animator state is current and which callbacks have fired. The fixture puts the hint
 * on a child of the hand's root, so a test reads the root for the hand's place and the ghost for
 * the object's. Tests set the mode, call Init, then Play, and step the world. The times chosen
 * fall between the phases of the animation, so a change to a duration or to the test controller
 * can move a check into another phase.
 */
#include "framework/hand-hint/DragHandHint.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/HandAnimator.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

struct Hand : testing::Test {
    std::vector<std::string> calls; // before the world: the hand reports its stop at teardown
    test::TestWorld world;
    orvanta::DragHandHint* hint = nullptr;
    engine::Transform* root = nullptr;
    engine::Transform* ghost = nullptr;

    // The animator gets its controller before the hint is added, and one frame passes here so that
    // the tests call Init on components that already live in a running scene.
    Hand() {
        engine::Scene& scene = world.Scene();
        root = &scene.CreateObject("Hand").GetTransform();
        engine::SceneObject& object = scene.CreateObject("HandHint", root);
        object.AddComponent<engine::Animator>().SetController(test::DragHandController());
        hint = &object.AddComponent<orvanta::DragHandHint>();
        ghost = &scene.CreateObject("Ghost").GetTransform();
        hint->SetOnpressed([this] { calls.push_back("pressed"); });
        hint->SetUnpressed([this] { calls.push_back("unpressed"); });
        hint->SetStopped([this] { calls.push_back("stopped"); });
        world.StepFrames(1);
    }
    // Takes world positions, so the root and the ghost can be compared although they are separate
    // objects.
    static Vector2 XY(const engine::Transform& t) { return {t.GetPosition().x, t.GetPosition().y}; }
};

TEST_F(Hand, TappingTapsTheObjectMovesAloneToTheTargetTapsItAndTheObjectFollows) {
    hint->TapToPlace = true;
    // The hand's path is the object's path plus the offset: from (0 + 10, 0 - 20) to (100 + 10, 0
    // - 20).
    hint->Init({0, 0}, {100, 0}, 1.0f, ghost, true, 0.5f, {10, -20}, false);
    hint->Play();
    world.StepFrames(1);
    EXPECT_EQ(hint->Animator->GetCurrentStateName(), "TapItem");
    world.StepSeconds(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed"})) << "the tap on the object";
    world.StepSeconds(0.5);
    // About 0.77 s in, the hand is somewhere between its ends at 10 and 110; the wide bounds leave
    // room for easing.
    EXPECT_GT(XY(*root).x, 30.0f);
    EXPECT_LT(XY(*root).x, 90.0f);
    EXPECT_EQ(XY(*root).y, -20.0f);
    EXPECT_EQ(XY(*ghost).x, 0.0f) << "the object waits where it was tapped";
    world.StepSeconds(0.5);
    EXPECT_EQ(hint->Animator->GetCurrentStateName(), "TapTarget");
    EXPECT_NEAR(XY(*root).x, 110.0f, 1e-3f);
    world.StepSeconds(0.55); // tapped 0.1 s in, then the object's 0.4 s glide
    // Init did ask for a move back (true, 0.5 s), but when tapping the object stays where it was
    // put.
    EXPECT_NEAR(XY(*ghost).x, 100.0f, 1e-3f) << "no glide back after a tap";
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "unpressed"}));
    // The object has arrived, yet the hint counts as animating until the tap on the target has
    // played out.
    EXPECT_TRUE(hint->IsAnimating());
    world.StepSeconds(0.4);
    EXPECT_FALSE(hint->IsAnimating());
    EXPECT_EQ(hint->Animator->GetCurrentStateName(), "Idle");
}

TEST_F(Hand, TappingWithoutAnObjectLetsGoWhenTheTargetIsTappedAndAStopClearsTheTaps) {
    hint->TapToPlace = true;
    hint->Init({0, 0}, {100, 0}, 0.5f, nullptr, false);
    hint->Play();
    world.StepSeconds(0.85);
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "unpressed"}));
    hint->Play();
    // Stopped at 0.1 s, before the tap lands. A callback still pending would fire during the next
    // second and take the place of "stopped" at the end of the list.
    world.StepSeconds(0.1);
    hint->Stop();
    world.StepSeconds(1);
    EXPECT_EQ(hint->Animator->GetCurrentStateName(), "Idle") << "no tap left pending";
    EXPECT_EQ(calls.back(), "stopped");
}

TEST_F(Hand, PressesThenDragsTheCarriedObjectLetsGoAndGlidesItBack) {
    hint->Init({0, 0}, {100, 0}, 1.0f, ghost, true, 0.5f, {10, -20}, false);
    hint->Play();
    EXPECT_TRUE(hint->IsAnimating());
    // Read before any frame is stepped: Play itself puts the hand at the start plus the offset.
    EXPECT_EQ(XY(*root).x, 10.0f);
    EXPECT_EQ(XY(*root).y, -20.0f) << "the hand holds the object at its offset";
    world.StepSeconds(0.15);
    EXPECT_EQ(XY(*ghost).x, 0.0f) << "nothing moves before the hand has taken hold";
    world.StepSeconds(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed"}));
    EXPECT_GT(XY(*ghost).x, 30.0f);
    EXPECT_LT(XY(*ghost).x, 70.0f);
    // While dragging, the hand and the object move together, always the 10 units of the offset
    // apart.
    EXPECT_NEAR(XY(*root).x, XY(*ghost).x + 10, 1e-3f);
    world.StepSeconds(0.6);
    EXPECT_NEAR(XY(*root).x, 110.0f, 1e-3f) << "the hand stays at the target";
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "unpressed"}));
    EXPECT_LT(XY(*ghost).x, 100.0f) << "the object is on its way back";
    world.StepSeconds(0.6);
    EXPECT_NEAR(XY(*ghost).x, 0.0f, 1e-3f);
    EXPECT_FALSE(hint->IsAnimating()) << "the let-go has ended";
}

TEST_F(Hand, WithoutMovingBackTheObjectStaysAtTheTarget) {
    hint->Init({0, 0}, {100, 50}, 0.5f, ghost, false);
    hint->Play();
    world.StepSeconds(1.5);
    EXPECT_NEAR(XY(*ghost).x, 100.0f, 1e-3f);
    EXPECT_NEAR(XY(*ghost).y, 50.0f, 1e-3f);
}

TEST_F(Hand, WithoutAnObjectOnlyTheHandMoves) {
    // Placed off the path as a witness: it was not given to Init, so it must still be at 7 at the
    // end.
    ghost->SetPosition({7, 7, 0});
    hint->Init({0, 0}, {100, 0}, 0.5f, nullptr, true, 0.5f, {5, 5}, false);
    hint->Play();
    world.StepSeconds(1.5);
    EXPECT_NEAR(XY(*root).x, 105.0f, 1e-3f);
    EXPECT_EQ(XY(*ghost).x, 7.0f);
}

TEST_F(Hand, StopDuringTheDragFreezesTheObjectAndIdlesTheHand) {
    hint->Init({0, 0}, {100, 0}, 1.0f, ghost, true, 0.5f, false);
    hint->Play();
    world.StepSeconds(0.7);
    const float frozen = XY(*ghost).x;
    EXPECT_GT(frozen, 0.0f);
    hint->Stop();
    world.StepSeconds(1);
    // Compared exactly, since after Stop nothing may write the position again, neither the drag
    // nor the glide back.
    EXPECT_EQ(XY(*ghost).x, frozen);
    EXPECT_FALSE(hint->IsAnimating());
    EXPECT_EQ(hint->Animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(hint->Animator->IsTriggerSet("Press"));
    // Stopping in mid-drag reports "stopped" alone; "unpressed" belongs to a drag that reached its
    // target.
    EXPECT_EQ(calls, (std::vector<std::string>{"pressed", "stopped"}));
}

} // namespace
