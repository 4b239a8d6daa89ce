/*
 * Follows the hint that shows a player how to move an item: a hand acts out the move on a faded
 * copy while the real item stays put. The fixture builds a hand with its animator, a controller
 * and one item at x = -300. Each test starts a hint with Init and steps through its timeline, so
 * the step lengths depend on the hint's own timings and have to change with them.
 */
#include "game/controllers/DragHintController.h"

#include "engine/anim/Animator.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/sorting-core/ItemBase.h"
#include "tests/game/sorting-core/SortingWorld.h"
#include "tests/support/HandAnimator.h"

#include <gtest/gtest.h>

namespace {

struct Controller : testing::Test, sortingtest::SortingWorld {
    game::DragHintController* controller = nullptr;
    orvanta::DragHandHint* hand = nullptr;
    game::ItemBase* item = nullptr;
    engine::Transform* items = nullptr;

    Controller() {
        world.Scene().Load();
        engine::Scene& scene = world.Scene();
        items = &scene.CreateObject("Items").GetTransform();
        engine::SceneObject& handRoot = scene.CreateObject("Hand");
        // The hand has a parent of its own because the hint moves that parent across the screen;
        // the tap test reads the hand's position from there.
        engine::SceneObject& handObject = scene.CreateObject("HandHint", &handRoot.GetTransform());
        handObject.AddComponent<engine::Animator>().SetController(test::DragHandController());
        hand = &handObject.AddComponent<orvanta::DragHandHint>();
        controller = &scene.CreateObject("Hints").AddComponent<game::DragHintController>();
        controller->DragHandHint = hand;
        engine::SceneObject& object = scene.CreateObject("Item", items);
        item = &object.AddComponent<game::ItemBase>();
        auto& view =
            scene.CreateObject("View", &object.GetTransform()).AddComponent<engine::UISprite>();
        view.SetDimensions(100, 100);
        view.SetSpriteName("toy");
        item->View = view;
        item->SetStartPosition({-300, 0});
        world.StepFrames(1);
    }
};

TEST_F(Controller, TheHandDragsAFadedCopyFromTheStartToTheTargetWhereItFadesOut) {
    controller->Init(item, *items, {200, -100}, true);
    // A plain pointer to the copy, valid only while HandHintObj is set. That is why the tests
    // assert HandHintObj again before they use the pointer after a long step.
    game::ItemBase* ghost = controller->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    // The hint must work on a separate object, or the real item would be dragged and faded with
    // it.
    ASSERT_NE(ghost, item);
    EXPECT_EQ(ghost->View->GetSpriteName(), "toy");
    EXPECT_FLOAT_EQ(ghost->View->GetAlpha(), 0.75f);
    EXPECT_EQ(ghost->View->GetDepth(), 10);
    EXPECT_EQ(ghost->GetTransform().GetLocalPosition().x, -300.0f);
    EXPECT_TRUE(hand->IsAnimating());

    // The drag ends at 0.2 + 1 = 1.2 s, so at 1.3 s the copy is at the target but its fade is not
    // over.
    world.StepSeconds(1.3); // taken at 0.2 s, then a 1 s drag
    ASSERT_TRUE(controller->HandHintObj);
    EXPECT_NEAR(ghost->GetTransform().GetLocalPosition().x, 200.0f, 1e-3f);
    world.StepSeconds(0.6); // let go, then the 0.3 s fade
    EXPECT_FALSE(controller->HandHintObj) << "the copy is gone after its fade";
    EXPECT_EQ(item->GetTransform().GetLocalPosition().x, -300.0f) << "the real item never moved";
}

TEST_F(Controller, InTapModeTheHandTapsTheItemThenTheTargetAndTheLiftedCopyFollowsAlone) {
    // The mode is set before Init and holds for the hints started after it.
    controller->SetTapToPlace(true);
    EXPECT_TRUE(hand->TapToPlace) << "the mode is on the hand, for pages that play it themselves";
    controller->Init(item, *items, {200, -100}, true);
    game::ItemBase* ghost = controller->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    // One frame lets the animator enter the state that Init asked for.
    world.StepFrames(1);
    EXPECT_EQ(hand->Animator->GetCurrentStateName(), "TapItem");
    world.StepSeconds(0.8); // tapped at 0.2 s, then the grow of a lifted item
    EXPECT_NEAR(ghost->GetTransform().GetLocalScale().x, ghost->ZoomCoef, 0.05f);
    EXPECT_EQ(ghost->GetTransform().GetLocalPosition().x, -300.0f) << "the hand moves alone";
    // At about 0.8 s the hand is between the item and the target while the copy still waits at the
    // start. In a drag the two would travel together.
    const float handX = hand->GetTransform().GetParent()->GetLocalPosition().x;
    EXPECT_GT(handX, -300.0f);
    EXPECT_LT(handX, 200.0f);
    world.StepSeconds(0.5); // the 1 s move ends, the target is tapped 0.1 s later
    EXPECT_EQ(hand->Animator->GetCurrentStateName(), "TapTarget");
    // About 1.8 s in, the copy has made its own way to the target after the tap there, and it has
    // not yet faded out.
    world.StepSeconds(0.45);
    ASSERT_TRUE(controller->HandHintObj);
    EXPECT_NEAR(ghost->GetTransform().GetLocalPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(ghost->GetTransform().GetLocalPosition().y, -100.0f, 1e-3f);
    world.StepSeconds(0.4);
    EXPECT_FALSE(controller->HandHintObj) << "the copy fades out at the target";
    EXPECT_EQ(item->GetTransform().GetLocalPosition().x, -300.0f) << "the real item never moved";

    // The same controller is used again to show that the mode can be switched back and that
    // nothing of the finished hint hinders the next one.
    controller->SetTapToPlace(false);
    controller->Init(item, *items, {200, -100}, true);
    world.StepFrames(1);
    EXPECT_EQ(hand->Animator->GetCurrentStateName(), "Press") << "dragging again";
}

TEST_F(Controller, StoppingTheHintRemovesTheCopyAtOnceAndIdlesTheHand) {
    controller->Init(item, *items, {200, -100}, true);
    // Well inside the drag, which runs from 0.2 s to 1.2 s, so the hint is stopped while the copy
    // is being carried.
    world.StepSeconds(0.6);
    controller->StopHint();
    // The animator needs a frame to reach its idle state.
    world.StepFrames(1);
    EXPECT_FALSE(controller->HandHintObj);
    EXPECT_FALSE(hand->IsAnimating());
    EXPECT_EQ(hand->Animator->GetCurrentStateName(), "Idle");
}

// A null item is allowed: Init then makes no copy and leaves the hand at rest.
TEST_F(Controller, WithoutAnItemThereIsNoHint) {
    controller->Init(nullptr, *items, {200, -100}, true);
    EXPECT_FALSE(controller->HandHintObj);
    EXPECT_FALSE(hand->IsAnimating());
}

} // namespace
