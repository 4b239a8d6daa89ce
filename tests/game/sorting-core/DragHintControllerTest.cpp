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
    game::ItemBase* ghost = controller->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(ghost, item);
    EXPECT_EQ(ghost->View->GetSpriteName(), "toy");
    EXPECT_FLOAT_EQ(ghost->View->GetAlpha(), 0.75f);
    EXPECT_EQ(ghost->View->GetDepth(), 10);
    EXPECT_EQ(ghost->GetTransform().GetLocalPosition().x, -300.0f);
    EXPECT_TRUE(hand->IsAnimating());

    world.StepSeconds(1.3); // taken at 0.2 s, then a 1 s drag
    ASSERT_TRUE(controller->HandHintObj);
    EXPECT_NEAR(ghost->GetTransform().GetLocalPosition().x, 200.0f, 1e-3f);
    world.StepSeconds(0.6); // let go, then the 0.3 s fade
    EXPECT_FALSE(controller->HandHintObj) << "the copy is gone after its fade";
    EXPECT_EQ(item->GetTransform().GetLocalPosition().x, -300.0f) << "the real item never moved";
}

TEST_F(Controller, StoppingTheHintRemovesTheCopyAtOnceAndIdlesTheHand) {
    controller->Init(item, *items, {200, -100}, true);
    world.StepSeconds(0.6);
    controller->StopHint();
    world.StepFrames(1);
    EXPECT_FALSE(controller->HandHintObj);
    EXPECT_FALSE(hand->IsAnimating());
    EXPECT_EQ(hand->Animator->GetCurrentStateName(), "Idle");
}

TEST_F(Controller, WithoutAnItemThereIsNoHint) {
    controller->Init(nullptr, *items, {200, -100}, true);
    EXPECT_FALSE(controller->HandHintObj);
    EXPECT_FALSE(hand->IsAnimating());
}

} // namespace
