// The strip through its items' toolkit callbacks (drags and presses) and the physics step:
// the layout, the drag factor of a release, the quartic glide, one item per swipe, the springs
// past either end and the damped overdrag.
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/ui/BoxCollider.h"
#include "framework/strip/StripItem.h"
#include "framework/strip/StripManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvanta;
using engine::Vector2;

namespace {

// A strip on a screen of the size its settings were made for, with items of the given widths;
// the resting point and both springs at the world origin.
struct Row {
    test::TestWorld world;
    StripManager* manager = nullptr;
    engine::SceneObject* strip = nullptr;
    std::vector<StripItem*> items;

    explicit Row(std::vector<float> widths, bool oneItemStep = false) {
        engine::Scene& scene = world.Scene();
        scene.GetScreen().SetSize(1920, 1200);
        scene.CreateObject("Physics").AddComponent<engine::PhysicsWorld>();
        engine::SceneObject& root = scene.CreateObject("Manager");
        manager = &root.AddComponent<StripManager>();
        strip = &scene.CreateObject("Strip", &root.GetTransform());
        auto& body = strip->AddComponent<engine::RigidBody2D>();
        body.GravityScale = 0;
        body.LinearDamping = 6;
        auto spring = [&](const char* name) {
            auto& joint = scene.CreateObject(name, &root.GetTransform()).AddComponent<engine::SpringJoint2D>();
            joint.ConnectedBody = &body;
            joint.Frequency = 3;
            joint.DampingRatio = 1;
            joint.SetEnabled(false);
            return &joint;
        };
        manager->Strip = strip;
        manager->LeftSpring = spring("Left");
        manager->RightSpring = spring("Right");
        manager->AutoCorrectingPoint = &scene.CreateObject("Point", &root.GetTransform()).GetTransform();
        manager->ScaleCoeffForDrag = 1;
        manager->OneItemStep = oneItemStep;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            engine::SceneObject& o = scene.CreateObject("Item " + std::to_string(i), &strip->GetTransform());
            auto& collider = o.AddComponent<engine::BoxCollider>();
            collider.SetSize({widths[i], 100, 0});
            auto& item = o.AddComponent<StripItem>();
            item.TapCollider = &collider;
            items.push_back(&item);
        }
        manager->Redraw();
        world.StepFrames(1);
    }
    float StripX() const { return strip->GetTransform().GetPosition().x; }
    float ItemX(int i) const { return items[static_cast<std::size_t>(i)]->GetTransform().GetPosition().x; }
    // A finger on an item (a touch on the screen, the toolkit's press and drags on the item),
    // moved by these steps, one a frame; lifted unless asked not to.
    void Swipe(const std::vector<float>& steps, bool release = true) {
        world.Press(Finger);
        world.StepFrames(1);
        items[0]->OnPress(true);
        for (float dx : steps) {
            items[0]->OnDrag({dx, 0});
            world.StepFrames(1);
        }
        if (release) Lift();
    }
    void Lift() {
        world.Release(Finger);
        world.StepFrames(1);
        items[0]->OnPress(false);
    }
    static constexpr Vector2 Finger{10, 10};
};

TEST(StripManager, RedrawPlacesItemsEdgeToEdgeFromTheFirst) {
    Row row({100, 200, 100});
    EXPECT_FLOAT_EQ(row.items[0]->GetTransform().GetLocalPosition().x, 0);
    EXPECT_FLOAT_EQ(row.items[1]->GetTransform().GetLocalPosition().x, 150);
    EXPECT_FLOAT_EQ(row.items[2]->GetTransform().GetLocalPosition().x, 300);
}

TEST(StripManager, TheReleaseFactorIsTheMeanDragMadeOneItemWhenModerate) {
    // On a screen of exactly InitScreenSize: below 5 is no swipe, 5 to 60 is one item's 100,
    // a stronger swipe keeps its own strength; the sign follows the drag.
    const struct {
        std::vector<float> steps;
        float factor;
    } cases[] = {{{3, 3, 3}, 0},   {{30, 30}, 100},   {{6, 5}, 100},  {{59}, 100},
                 {{80, 80}, 80},   {{-30, -30}, -100}, {{-90}, -90}, {{2, 4}, 0}};
    for (const auto& c : cases) {
        Row row({200, 200, 200, 200});
        row.Swipe(c.steps, false);
        EXPECT_FLOAT_EQ(row.manager->ResultDragFactor(), c.factor) << "first step " << c.steps[0];
    }
}

TEST(StripManager, ReversingTheDragStartsANewSwipe) {
    Row row({200, 200, 200, 200});
    row.Swipe({-40, -40, -40, 3}, false);
    EXPECT_FLOAT_EQ(row.manager->ResultDragFactor(), 0) << "only the step after the reversal counts";
}

TEST(StripManager, TheRowFollowsTheFingerAndGlidesWithAQuarticEaseOut) {
    Row row({200, 200, 200, 200, 200});
    row.manager->AutoCorrectPosition = false;
    row.manager->BorderControl = false;
    row.Swipe({-30, -30}, false);
    EXPECT_FLOAT_EQ(row.StripX(), -60) << "one pixel of row per pixel of drag";
    row.Lift();
    const float start = -60;
    const float end = start + row.manager->SenseCoefficient * -100; // a moderate swipe
    row.world.StepSeconds(0.2);
    const float progress = (row.StripX() - start) / (end - start);
    // Half the time gone: 1 - (1 - 0.5)^4 of the way, give or take a frame.
    EXPECT_NEAR(progress, 0.9375, 0.03);
    EXPECT_TRUE(row.manager->IsGliding());
    row.world.StepSeconds(0.4);
    EXPECT_NEAR(row.StripX(), end, 0.01);
    EXPECT_FALSE(row.manager->IsGliding());
}

TEST(StripManager, TheCorrectedGlidePutsAnItemOnThePoint) {
    Row row({200, 200, 200, 200, 200});
    row.manager->BorderControl = false;
    row.manager->SenseCoefficient = 1.5f; // a moderate swipe goes 150 px: between two items
    row.Swipe({-40, -40, -40});
    row.world.StepSeconds(0.6);
    // 120 px dragged, 150 glided: item 1 (at 200) comes to 200 - 270 = -70, item 2 to 130; the
    // nearest on the swipe's side (left of the point) is item 1, which lands on it.
    EXPECT_NEAR(row.ItemX(1), 0, 0.01);
}

TEST(StripManager, OneItemStepMovesByExactlyOneItemPerSwipe) {
    const struct {
        std::vector<float> steps;
        int resting; // the item that comes to rest on the point
    } cases[] = {
        {{-30, -30}, 1},        // a moderate swipe to the left brings the next item
        {{-90, -90, -90}, 1},   // a strong one too: one item per swipe
        {{-2, -2}, 0},          // a tap: the item that was nearest snaps back
        {{30, 30}, 0},          // to the right of the first item: the row's end, the nearest item
    };
    for (const auto& c : cases) {
        Row row({200, 200, 200, 200}, true);
        row.manager->BorderControl = false;
        row.Swipe(c.steps);
        row.world.StepSeconds(0.6);
        EXPECT_NEAR(row.ItemX(c.resting), 0, 0.01) << "first step " << c.steps[0];
    }
    Row row({200, 200, 200, 200}, true);
    row.manager->BorderControl = false;
    row.Swipe({-30, -30});
    row.world.StepSeconds(0.6);
    row.Swipe({-30, -30});
    row.world.StepSeconds(0.6);
    EXPECT_NEAR(row.ItemX(2), 0, 0.01) << "the second swipe brings the third item";
}

TEST(StripManager, PastTheFirstItemTheLeftSpringPullsTheRowBackInsteadOfAGlide) {
    Row row({200, 200, 200});
    row.Swipe({40, 40, 40});
    EXPECT_TRUE(row.manager->LeftSpring->IsEnabled());
    EXPECT_FALSE(row.manager->IsGliding()) << "no glide starts while a spring pulls";
    const float pulled = row.ItemX(0);
    EXPECT_GT(pulled, 100);
    row.world.StepSeconds(3);
    EXPECT_LT(row.ItemX(0), 10) << "the spring brought the first item back to the point";
    EXPECT_GT(row.ItemX(0), -10);
}

TEST(StripManager, PastTheLastItemTheRightSpringPullsTheRowBack) {
    Row row({200, 200, 200});
    row.Swipe({-90, -90, -90, -90, -90, -90});
    row.world.StepSeconds(3);
    EXPECT_NEAR(row.ItemX(2), 0, 10) << "the last item rests on the point, not past it";
}

TEST(StripManager, WhileAFingerIsDownTheSpringsStayOffAndTheOverdragIsDamped) {
    Row row({200, 200, 200});
    row.Swipe({200}, false);
    row.world.StepFrames(1); // a physics step sees the row past its start
    EXPECT_FLOAT_EQ(row.ItemX(0), 200) << "the first drag starts inside the row: undamped";
    EXPECT_FALSE(row.manager->LeftSpring->IsEnabled());
    row.items[0]->OnDrag({200, 0});
    // At 200 px right of the centre, on a 1920-wide screen, a step moves the row by
    // |200 - 960| / 960 of itself.
    EXPECT_NEAR(row.ItemX(0), 200 + 200 * (760.0f / 960.0f), 0.5f);
    EXPECT_FALSE(row.manager->LeftSpring->IsEnabled()) << "a finger holds the springs off";
}

} // namespace
