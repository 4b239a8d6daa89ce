/*
 * Plays the robots page through drags and stepped time, and checks the waves of parts, the drop
 * zone, the attachment to bones, the tools, a second visit and the hand hint. Parts come in waves
 * of one type, so a test opens the page, waits for a wave, gives parts to the robots with the same
 * number and lets time pass before it reads the settled state. The drawn order of the waves is
 * read from the page, so the tests hold for whichever order comes up.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/robots/RobotsWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using engine::Vector3;
using game::Robot;
using game::RobotItem;
using game::RobotsPage;

namespace {

struct Robots : testing::Test, robotstest::RobotsWorld {};

TEST_F(Robots, ALevelBringsTwelvePartsInFourWavesOfOneTypeWithOnePartPerRobot) {
    Open();
    const auto parts = Parts();
    ASSERT_EQ(parts.size(), 12u);
    const std::vector<int> waves = page->GetCurrentLevelItems();
    ASSERT_EQ(waves.size(), 4u);
    // Four entries that form the set 1 to 4 mean that each type has exactly one wave.
    EXPECT_EQ(std::set<int>(waves.begin(), waves.end()), (std::set<int>{1, 2, 3, 4}));
    std::map<int, std::set<int>> robotsByType;
    // The insert reports false when the same robot already has a part of that type, so a repeated
    // pair fails here.
    for (const RobotItem* part : parts)
        EXPECT_TRUE(robotsByType[static_cast<int>(part->Type)].insert(part->RobotNumber).second)
            << "no part repeats";
    for (int type = 1; type <= 4; ++type)
        EXPECT_EQ(robotsByType[type], (std::set<int>{1, 2, 3})) << "type " << type;
    EXPECT_TRUE(Waiting().empty()) << "nothing shows before the first wave flies out";

    for (std::size_t wave = 0; wave < 4; ++wave) {
        SCOPED_TRACE(wave);
        // The next wave takes time to fly out, and the parts of the current one have to be placed
        // first, which is why waiting and placing alternate.
        ASSERT_TRUE(WaitForWave());
        std::set<int> numbers;
        for (const RobotItem* part : Waiting()) {
            EXPECT_EQ(static_cast<int>(part->Type), waves[wave]);
            numbers.insert(part->RobotNumber);
        }
        EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
        PlaceWave();
    }
    EXPECT_TRUE(world.LogContains("Level 24 of robots done"));
    // Four waves of three parts give twelve right answers, and each part is also heard once as it
    // comes in.
    EXPECT_EQ(Started("right_answer"), 12u);
    EXPECT_EQ(Started("item_in"), 12u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(24));
    for (const auto& robot : page->Robots)
        EXPECT_EQ(robot->Skeleton->GetCurrent(0)->GetAnimationName(), Robot::CheerAnimation);
}

TEST_F(Robots, TheWaveOrderIsDrawnAnewOnEachVisit) {
    std::set<std::vector<int>> orders;
    // Four types can come in 24 orders, so with an even draw six equal visits in a row are
    // practically impossible.
    for (int visit = 0; visit < 6; ++visit) {
        Open();
        orders.insert(page->GetCurrentLevelItems());
        Nav().GoBack();
        world.StepSeconds(1);
    }
    EXPECT_GE(orders.size(), 2u);
}

TEST_F(Robots, TheRobotZoneIsStrictAt300SidewaysAnd400UpAndDown) {
    struct Case {
        Vector2 offset;
        bool accepted;
    };
    // The accepted corners, such as (-299, 399), lie about 499 units from the middle, farther than
    // the refused (300, 0) and (0, 400). The zone is therefore a box with its edges left out, not
    // a circle.
    const Case cases[] = {
        {{0, 0}, true},      {{-299, 399}, true}, {{299, -399}, true}, {{-300, 0}, false},
        {{300, 0}, false},   {{0, 400}, false},   {{0, -400}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        // A separate world for each offset keeps an accepted part from changing the wave that the
        // next case starts with.
        robotstest::RobotsWorld w;
        w.Open();
        ASSERT_TRUE(w.WaitForWave());
        RobotItem* part = w.Waiting().front();
        Robot* robot = w.RobotNumbered(part->RobotNumber);
        w.DragTo(*part, robot->GetPosition() + c.offset);
        EXPECT_EQ(part->IsSnap, c.accepted);
        w.world.StepSeconds(1);
        if (!c.accepted) {
            // A refused part must be back after the second stepped above; the small tolerance
            // allows for rounding.
            EXPECT_NEAR(Vector2::Distance(Local(*part), part->GetStartPosition()), 0, 0.01f);
        }
    }
}

TEST_F(Robots, APartForAnotherRobotGoesBackAndSinksToItsDefaultDepth) {
    Open();
    ASSERT_TRUE(WaitForWave());
    RobotItem* part = Waiting().front();
    // Picks the next robot and wraps around: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1, so
    // it is never the part's own.
    Robot* other = RobotNumbered(part->RobotNumber % 3 + 1);
    DragTo(*part, other->GetPosition());
    EXPECT_FALSE(part->IsSnap);
    // The depth is read before any time passes. The part keeps its raised depth while gliding and
    // sinks only on arrival, which the check after the step confirms.
    EXPECT_EQ(part->View->GetDepth(), game::ItemBase::ActiveDepth) << "still on its way back";
    world.StepSeconds(1);
    EXPECT_EQ(part->GetTransform().GetParent(), page->ItemsContainer.Get());
    EXPECT_NEAR(Vector2::Distance(Local(*part), part->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(part->View->GetDepth(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
    EXPECT_EQ(Waiting().size(), 3u) << "the wave still waits for it";
}

TEST_F(Robots, AnAttachedPartRidesOnItsBoneThroughTheRobotsAnimation) {
    Open();
    ASSERT_TRUE(WaitForWave());
    RobotItem* part = Waiting().front();
    Robot* robot = RobotNumbered(part->RobotNumber);
    GiveToItsRobot(*part);
    world.StepSeconds(0.6); // settled on the bone
    // Part types count from 1, so the empty first entry lets the type index this table directly.
    const char* bones[] = {"", game::RobotsPageScene::HatBone, game::RobotsPageScene::GlassesBone,
                           game::RobotsPageScene::PantsBone, game::RobotsPageScene::ToolsBone};
    const int type = static_cast<int>(part->Type);
    const engine::Transform* follower = part->GetTransform().GetParent();
    ASSERT_NE(follower, nullptr);
    EXPECT_NE(follower, page->ItemsContainer.Get());
    // Data counts from 0, so type 1 reads Data[0].
    EXPECT_EQ(Local(*part), robot->Data[type - 1].Position);

    // Over a few seconds of dancing and idling the part keeps its place on the bone.
    std::set<std::pair<int, int>> places;
    for (int frame = 0; frame < 150; ++frame) {
        world.StepFrames(1);
        Vector3 bone;
        float rotation = 0;
        // The bone is read from the skeleton on each frame, so a follower that lags behind the
        // animation fails at once.
        ASSERT_TRUE(robot->Skeleton->TryGetBoneWorld(bones[type], bone, rotation));
        const Vector3 at = follower->GetPosition();
        EXPECT_NEAR(at.x, bone.x, 0.01f);
        EXPECT_NEAR(at.y, bone.y, 0.01f);
        const Vector3 p = part->GetTransform().GetPosition();
        // Rounding to whole units keeps tiny float changes from counting as movement; more than
        // ten distinct points are needed.
        places.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    }
    EXPECT_GT(places.size(), 10u) << "the part moves with the robot";
}

TEST_F(Robots, ToolsGoToTheHandsRobotOneGripsThemAndRobotTwoShowsItsOwn) {
    Open();
    ASSERT_TRUE(PlayUntilWave(RobotItem::ItemType::Tools));
    Robot* one = RobotNumbered(1);
    Robot* two = RobotNumbered(2);
    ASSERT_TRUE(one->FingerSprite);
    EXPECT_EQ(one->FingerSprite->GetSpriteName(), Robot::EmptyFinger);
    ASSERT_TRUE(two->ItemsInHands);
    ASSERT_FALSE(two->ToolsList.empty());
    for (const auto& tool : two->ToolsList) EXPECT_FALSE(tool->IsActiveSelf());

    // shown and depth describe the part after it has been given away, not while it waits.
    struct Case {
        int robot;
        bool shown;
        int depth;
    };
    // Robot 2 hides the part it is given and shows its own tools instead. Robot 1 takes it at
    // depth 1, below the finger sprite, so that the fingers cover the handle.
    for (const Case c : {Case{1, true, 1}, Case{2, false, 3}, Case{3, true, 3}}) {
        SCOPED_TRACE(c.robot);
        RobotItem* part = nullptr;
        // The list is searched anew for each robot, since a placed part is no longer waiting and
        // the order of the wave is not fixed.
        for (RobotItem* p : Waiting())
            if (p->RobotNumber == c.robot) part = p;
        ASSERT_NE(part, nullptr);
        GiveToItsRobot(*part);
        world.StepSeconds(0.3);
        EXPECT_TRUE(part->IsSnap);
        EXPECT_EQ(part->GetTransform().GetParent(), RobotNumbered(c.robot)->ToolsBone.Get());
        EXPECT_EQ(part->GetShow(), c.shown);
        EXPECT_EQ(part->View->GetDepth(), c.depth);
    }
    EXPECT_EQ(one->FingerSprite->GetSpriteName(), Robot::HoldingFinger);
    EXPECT_GT(one->FingerSprite->GetDepth(), 1) << "the fingers close over the handle";
    for (const auto& tool : two->ToolsList) EXPECT_TRUE(tool->IsActiveSelf());
}

TEST_F(Robots, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open();
    ASSERT_TRUE(PlayUntilWave(RobotItem::ItemType::Tools));
    // Placing the tools changes the fingers of robot 1 and the tools of robot 2, which gives the
    // second visit something to reset.
    PlaceWave();
    world.StepSeconds(0.5);
    EXPECT_EQ(RobotNumbered(1)->FingerSprite->GetSpriteName(), Robot::HoldingFinger);
    std::vector<engine::Ref<RobotItem>> before;
    for (RobotItem* p : Parts()) before.emplace_back(p);
    EXPECT_EQ(Started("robots_garage_ambience"), 1u);
    Nav().GoBack();
    world.StepSeconds(2);
    EXPECT_TRUE(page->Items.empty());
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open();
    EXPECT_EQ(Started("robots_garage_ambience"), 2u);
    // Placed parts hang under the robots' bones and not in the items container, so emptying that
    // container alone would leave them alive.
    for (const auto& p : before) EXPECT_FALSE(p) << "the parts of the last visit are gone, bones too";
    EXPECT_EQ(Parts().size(), 12u);
    EXPECT_EQ(page->GetCurrentWave(), 0);
    EXPECT_EQ(RobotNumbered(1)->FingerSprite->GetSpriteName(), Robot::EmptyFinger);
    for (const auto& tool : RobotNumbered(2)->ToolsList) EXPECT_FALSE(tool->IsActiveSelf());
    ASSERT_TRUE(WaitForWave());
    // Wave 0 reads entry 0 of the drawn order, so the second visit must also begin with its own
    // first type.
    EXPECT_EQ(static_cast<int>(Waiting().front()->Type), page->GetCurrentLevelItems()[0]);
}

TEST_F(Robots, TheHandDragsTheFirstWaitingPartToTheMiddleOfItsRobotAfterFiveSeconds) {
    Open();
    // The clock is read after Open() returns, and the hint must come within half a second of five
    // seconds from there.
    const double opened = world.Scene().GetTime().TimeSinceStart();
    const game::DragHintController& hints = *page->HintController;
    // The limit of 600 frames ends the loop if no hint appears, and the ASSERT below then reports
    // it.
    for (int frame = 0; frame < 600 && !hints.HandHintObj; ++frame)
        world.StepFrames(1);
    ASSERT_TRUE(hints.HandHintObj);
    EXPECT_NEAR(world.Scene().GetTime().TimeSinceStart() - opened, 5, 0.5);
    const auto* ghostOf = dynamic_cast<const RobotItem*>(hints.HandHintObj.Get());
    ASSERT_NE(ghostOf, nullptr);
    const RobotItem* first = nullptr;
    for (const auto& item : page->Items)
        if (!item->IsSnap && item->GetShow()) {
            first = dynamic_cast<const RobotItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    // Robot number and type together identify a part, because no pair occurs twice in a level.
    EXPECT_EQ(ghostOf->RobotNumber, first->RobotNumber);
    EXPECT_EQ(ghostOf->Type, first->Type);
    const orvanta::DragHandHint& hand = *hints.DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    // The hand ends at the robot's middle, where the part would be accepted, and not at the bone
    // it will finally hang on.
    EXPECT_EQ(hand.TargetPosition, RobotNumbered(first->RobotNumber)->GetPosition());
}

} // namespace
