/*
 * Steps a small scene through the timing of the map's tap hint: the controller's timer starts the
 * hand, the hand rises to the target, and both must halt when stopped. The fixture wires one
 * controller to one hand, and the tests drive it by simulated time.
 */
#include "game/controllers/TapHintController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/hand-hint/TapHandHint.h"
#include "tests/support/HandAnimator.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

struct MapHint : testing::Test {
    test::TestWorld world;
    game::TapHintController* controller = nullptr;
    orvanta::TapHandHint* hand = nullptr;
    engine::Transform* root = nullptr;

    MapHint() {
        // The hint is a child of this object, and it is this root that moves, so positions are
        // read here.
        root = &world.Scene().CreateObject("Hand").GetTransform();
        engine::SceneObject& object = world.Scene().CreateObject("HandHint", root);
        object.AddComponent<engine::Animator>().SetController(test::TapHandController());
        hand = &object.AddComponent<orvanta::TapHandHint>();
        controller = &world.Scene().CreateObject("Hints").AddComponent<game::TapHintController>();
        controller->TapHandHint = hand;
        controller->TargetPosition = {300, 200};
        world.StepFrames(1);
    }
};

TEST_F(MapHint, TheHandRisesOntoTheIconEverySevenSecondsUntilStopped) {
    controller->RestartHintTimer();
    // 6.9 s is just short of the interval, and the next 0.2 s reaches 7.1 s, just past it.
    world.StepSeconds(6.9);
    EXPECT_FALSE(hand->IsAnimating());
    world.StepSeconds(0.2);
    EXPECT_TRUE(hand->IsAnimating());
    EXPECT_EQ(root->GetLocalPosition().x, 300.0f);
    EXPECT_EQ(root->GetLocalPosition().y, 100.0f) << "it starts 100 below the icon";
    world.StepSeconds(1);
    EXPECT_NEAR(root->GetLocalPosition().y, 200.0f, 1e-3f);
    // The total is now 6.9 + 0.2 + 1 + 6.5 = 14.6 s, about 0.6 s into the hint that began at 14 s.
    world.StepSeconds(6.5);
    EXPECT_EQ(hand->Animator->GetCurrentStateName(), "hand_Appears")
        << "the second hint, 7 s later";

    controller->StopHint();
    controller->StopHintTimer();
    EXPECT_FALSE(hand->IsAnimating());
    // Long enough for two more intervals, so a timer still running would show.
    world.StepSeconds(15);
    EXPECT_FALSE(hand->IsAnimating());
}

} // namespace
