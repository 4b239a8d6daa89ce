/*
 * Checks a coin counter: the label, the coin that flies to it, the shake for too few coins and the
 * tap that leads to a shop. The fixture puts the widget under a UI root with a camera and gives it
 * a label, two clips built from text, a collider and a coin prefab that records what it makes. The
 * tests then step the clock to moments just before and after a flight or clip ends.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/FieldRegistry.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "framework/pages/PageBase.h"
#include "framework/pages/UIButtonNavigateTo.h"
#include "game/sorting-core/CoinsWidget.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

// The widget at (400, 300) from the screen's centre, a 0.3 s bounce and a 0.4 s shake.
struct Coins : testing::Test {
    test::TestWorld world;
    engine::FieldRegistry fields;
    game::CoinsWidget* widget = nullptr;
    // The latest coin built by the template. It is a plain pointer that is not cleared when the
    // coin is destroyed, so a test that outlasts the flight has to hold a Ref instead.
    engine::SceneObject* coin = nullptr;
    int coinsMade = 0;

    Coins() {
        engine::SceneObject& ui = world.Scene().CreateObject("UI Root");
        ui.AddComponent<engine::UIRoot>();
        ui.AddComponent<engine::UICamera>();
        engine::SceneObject& object = world.Scene().CreateObject("Coins", &ui.GetTransform());
        object.GetTransform().SetLocalPosition({400, 300, 0});
        widget = &object.AddComponent<game::CoinsWidget>();
        widget->Label = &world.Scene().CreateObject("Label", &object.GetTransform()).AddComponent<engine::UILabel>();
        auto& clips = object.AddComponent<engine::ClipPlayer>();
        // With automatic play off, a clip that is playing can only have been started by a call.
        clips.PlayAutomatically = false;
        // The tests ask for the clips by these names, so both places must change together. The
        // durations are strings because they are pasted into the JSON text.
        for (auto [name, seconds] : {std::pair{"widget_add_coin_anim", "0.3"}, std::pair{"widget_anim", "0.4"}}) {
            // Wrap is once so that a clip comes to an end; a looping one would never let the shake
            // test see the widget at rest.
            const std::string text = std::string(R"({"name": ")") + name + R"(", "wrap": "once", "duration": )" +
                                     seconds + R"(, "tracks": [{"property": "scale", "keys": [[0, 1], [0.1, 1.2], [0.3, 1]]}]})";
            clips.AddClip(engine::AnimationClip::Parse(std::string_view(text), fields, world.Log(), name));
        }
        widget->Animation = clips;
        object.AddComponent<engine::UISprite>().SetDimensions(300, 120);
        widget->TapCollider = &object.AddComponent<engine::BoxCollider>();
        widget->TapCollider->SetSize({300, 120, 0});
        // The callback captures this fixture, so the template must not be instantiated after the
        // fixture is gone.
        widget->CoinTemplate = engine::Prefab::Create("Coin", [this](engine::SceneObject& o) {
            coin = &o;
            ++coinsMade;
        });
        world.StepFrames(1);
    }
};

TEST_F(Coins, ACoinFliesHalfASecondFromWhereItStartsThenTheWidgetBouncesAndCounts) {
    widget->SetCurrency(4);
    EXPECT_EQ(widget->Label->GetText(), "4");
    int done = 0;
    // The second argument is the new total and not the amount to add: the label goes from 4 to 5,
    // not to 9.
    widget->AddCurrency({-500, -200}, 5, [&] { ++done; });
    ASSERT_EQ(coinsMade, 1);
    // Taken while the coin still exists, so that it can be tested as empty after the coin is
    // destroyed.
    engine::Ref<engine::SceneObject> flying(*coin);
    EXPECT_NEAR(flying->GetTransform().GetPosition().x, -500, 1e-3f);
    // Halfway through the flight. Only bounds between the start at -500 and the widget at 400 are
    // checked, so the easing can change without breaking the test.
    world.StepSeconds(0.25);
    const engine::Vector3 mid = flying->GetTransform().GetPosition();
    EXPECT_GT(mid.x, -500);
    EXPECT_LT(mid.x, 400);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(widget->Label->GetText(), "4") << "the count changes when the coin arrives";
    // 0.55 s in total, just past the 0.5 s flight and well within the 0.3 s bounce that follows,
    // so the bounce can still be seen playing.
    world.StepSeconds(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(widget->Label->GetText(), "5");
    EXPECT_TRUE(widget->Animation->IsPlaying("widget_add_coin_anim"));
    // The coin is looked for one frame after its arrival, which leaves time for its removal to
    // take effect.
    world.StepFrames(1);
    EXPECT_FALSE(flying) << "the coin is gone";
}

TEST_F(Coins, NotEnoughCoinsShakesTheWidget) {
    widget->PlayNotEnoughCoinsAnimation();
    EXPECT_TRUE(widget->Animation->IsPlaying("widget_anim"));
    // Longer than the 0.4 s shake. The check without a name then covers both clips.
    world.StepSeconds(0.5);
    EXPECT_FALSE(widget->Animation->IsPlaying());
}

TEST_F(Coins, WithoutAShopATapDoesNothingAndWithOneItOpensIt) {
    // No TargetPage is set yet, so Init turns the collider on but adds no navigation button.
    widget->Init(true);
    EXPECT_TRUE(widget->TapCollider->IsEnabled());
    EXPECT_EQ(widget->GetComponent<orvanta::UIButtonNavigateTo>(), nullptr);
    // Taps use screen pixels, so the widget's offset is added to the centre at (960, 540), which
    // gives (1360, 840).
    world.Tap({960 + 400, 540 + 300});
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);

    auto& shop = world.Scene().CreateObject("Shop").AddComponent<orvanta::PageBase>();
    widget->TargetPage = shop;
    // Init has to run again after TargetPage changes, as it is the call that adds the button and
    // points it at the page.
    widget->Init(true);
    auto* button = widget->GetComponent<orvanta::UIButtonNavigateTo>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->TargetPanel.Get(), &shop.GetSceneObject());

    widget->Init(false);
    EXPECT_FALSE(widget->TapCollider->IsEnabled());
    widget->Show(false);
    EXPECT_FALSE(widget->GetSceneObject().IsActiveSelf());
}

} // namespace
