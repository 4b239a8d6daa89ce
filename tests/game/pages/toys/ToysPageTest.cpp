/*
 * Plays the toys page through simulated drags and stepped time, then reads the outcome from the
 * toys, boxes, started sounds, log and navigation. A typical test opens a difficulty, waits until
 * a wave rests at its start places, drops toys on boxes and steps time on to see them settle. The
 * order matters: drags begin at a toy's start position, so a toy must have arrived there first.
 * Timing tests look just before and just after the expected moment.
 */
#include "engine/audio/SilentAudioDevice.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/sorting-core/ActivityFinish.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/toys/ToysWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::Toy;
using game::ToysPage;

namespace {

// GoogleTest makes a new fixture object for each test, so each starts with a newly built page.
// Tests that loop over cases build a local ToysWorld per pass for the same reason.
struct Toys : testing::Test, toystest::ToysWorld {};

TEST_F(Toys, EachDifficultyHasItsBoxesWavesAndToysWithoutRepeats) {
    struct Case {
        int difficulty;
        std::size_t boxes, waves, toys;
    };
    // Toys are boxes times waves: 3 x 3 = 9, 4 x 3 = 12 and 4 x 4 = 16.
    for (const Case c : {Case{1, 3, 3, 9}, Case{2, 4, 3, 12}, Case{3, 4, 4, 16}}) {
        SCOPED_TRACE(c.difficulty);
        toystest::ToysWorld w;
        w.Open(c.difficulty);
        const auto& boxes = w.page->GetBoxes();
        ASSERT_EQ(boxes.size(), c.boxes);
        std::set<ToysPage::Color> colors;
        // A set drops duplicates, so its size equals the number of boxes only when no colour
        // occurs twice.
        for (const auto& box : boxes)
            colors.insert(box->Color);
        EXPECT_EQ(colors.size(), c.boxes) << "no box colour repeats";

        const std::vector<int>& waves = w.page->GetCurrentLevelToys();
        ASSERT_EQ(waves.size(), c.waves);
        EXPECT_EQ(std::set<int>(waves.begin(), waves.end()).size(), c.waves)
            << "no toy type repeats";
        const auto toys = w.Toys();
        ASSERT_EQ(toys.size(), c.toys);
        // Each wave brings one toy of its type for every box colour.
        std::map<int, std::set<ToysPage::Color>> byType;
        for (const Toy* toy : toys)
            byType[static_cast<int>(toy->Type)].insert(toy->Color);
        // A wave type without toys would get an empty set from operator[] and fail the comparison.
        // Once the loop has touched the wave types, a larger map means that some toy has a type
        // outside the waves.
        for (int type : waves)
            EXPECT_EQ(byType[type], colors) << "type " << type;
        EXPECT_EQ(byType.size(), c.waves);
        // The hard level shows the row of four icons, the others the row of three.
        EXPECT_TRUE(w.WaitForWave(c.boxes));
        EXPECT_EQ(w.OpenToys().size(), c.boxes);
    }
}

TEST_F(Toys, AToyOfAnotherColourInABoxGoesBackAndSinksToItsDefaultDepth) {
    Open(1);
    ASSERT_TRUE(WaitForWave(3));
    Toy* toy = OpenToys().front();
    game::Box* other = BoxNotOf(toy->Color);
    ASSERT_NE(other, nullptr);
    DragTo(*toy, other->Position);
    // Read straight after the release, before time moves on: the rejected toy keeps its raised
    // depth during the way back and gets the default one after arriving.
    EXPECT_EQ(toy->View->GetDepth(), game::ItemBase::ActiveDepth) << "still on its way back";
    world.StepSeconds(1);
    EXPECT_FALSE(toy->IsSnap);
    EXPECT_EQ(toy->GetTransform().GetParent(), page->ItemsContainer.Get());
    EXPECT_NEAR(Vector2::Distance(Local(*toy), toy->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(toy->View->GetDepth(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
}

TEST_F(Toys, TheBoxZoneIsStrictAt300SidewaysAndAboveAnd250Below) {
    struct Case {
        Vector2 offset;
        bool accepted;
    };
    // Offsets run from the box position to the drop point. The accepted corner (-299, 299) lies
    // about 423 units away, so the zone is a rectangle and not a circle of radius 300. The pair
    // -249 and -250 pins the lower edge, which is closer than the upper one.
    const Case cases[] = {
        {{-299, 299}, true}, {{-300, 0}, false}, {{299, 0}, true},   {{300, 0}, false},
        {{0, 300}, false},   {{0, -249}, true},  {{0, -250}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        // An accepted toy stays in its box, so each offset gets an untouched page.
        toystest::ToysWorld w;
        w.Open(2);
        ASSERT_TRUE(w.WaitForWave(4));
        Toy* toy = w.OpenToys().front();
        const Vector2 box = w.BoxOf(toy->Color)->Position;
        w.DragTo(*toy, box + c.offset);
        // The verdict is due at the release itself. The second stepped afterwards just lets the
        // toy finish its move into the box or back to its start.
        EXPECT_EQ(toy->IsSnap, c.accepted);
        w.world.StepSeconds(1);
        if (c.accepted)
            EXPECT_EQ(toy->GetTransform().GetParent(), &w.BoxOf(toy->Color)->GetTransform());
        else
            EXPECT_NEAR(Vector2::Distance(Local(*toy), toy->GetStartPosition()), 0, 0.01f);
    }
}

TEST_F(Toys, EachBoxFillsItsSlotsInListOrderAndTheToysSinkBehindItsFront) {
    Open(3);
    // Keeps each box's toys in the order they were dropped. A box receives one toy per wave, so
    // the index in its list is both the wave and the expected slot.
    std::map<game::Box*, std::vector<Toy*>> inBox;
    for (std::size_t wave = 0; wave < 4; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(WaitForWave(4));
        // A different order of boxes every wave, so the slots cannot follow the drop order.
        auto open = OpenToys();
        // With four toys, wave 1 drops them in the order 1, 2, 3, 0 and wave 2 in the order 2, 3,
        // 0, 1.
        std::rotate(open.begin(), open.begin() + static_cast<long>(wave % open.size()), open.end());
        for (Toy* toy : open) {
            game::Box* box = BoxOf(toy->Color);
            // The drop is off centre but inside the zone, so a toy left where it was released
            // would miss its slot in the check below.
            DragTo(*toy, box->Position + Vector2{40, 20});
            world.StepSeconds(0.3); // mid-arc: still above the box's front
            EXPECT_EQ(toy->View->GetDepth(), game::ItemBase::ActiveDepth);
            inBox[box].push_back(toy);
        }
        world.StepSeconds(0.7);
        // Goes over the toys of earlier waves again too, which catches a later drop that shifts or
        // turns one already in place.
        for (auto& [box, toys] : inBox) {
            const int depth = box->GetComponent<engine::UISprite>()->GetDepth();
            for (std::size_t slot = 0; slot < toys.size(); ++slot) {
                Toy* toy = toys[slot];
                EXPECT_EQ(toy->GetTransform().GetParent(), &box->GetTransform());
                EXPECT_NEAR(Vector2::Distance(Local(*toy), page->HardToysPositions[slot]), 0, 0.01f)
                    << "slot " << slot;
                EXPECT_FLOAT_EQ(toy->GetTransform().GetLocalEulerAngles().z,
                                static_cast<float>(toy->TargetRotation));
                EXPECT_EQ(toy->View->GetDepth(), depth - 1) << "drawn behind the box's front";
                EXPECT_NEAR(toy->GetTransform().GetLocalScale().x, 1, 1e-3f);
            }
        }
    }
    EXPECT_EQ(Started("right_answer"), 16u);
}

TEST_F(Toys, TheNextWaveComesOneSecondAfterTheLastToyOfAWave) {
    Open(1);
    ASSERT_TRUE(WaitForWave(3));
    const int firstType = page->GetCurrentLevelToys()[0];
    auto open = OpenToys();
    // Leaves the last toy out, so the wave stays unfinished until the drop that starts the timing.
    // Writing i + 1 < size() also avoids the wrap-around of size() - 1 on an empty list.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        DragTo(*open[i], BoxOf(open[i]->Color)->Position);
        world.StepSeconds(0.2);
    }
    const std::size_t before = Started("item_in");
    DragTo(*open.back(), BoxOf(open.back()->Color)->Position); // the drop is in its last frame
    // Looks at 0.95 s and then at 1.05 s, on both sides of the one-second pause. At the second
    // look just one toy can be out, because the toys of a wave follow each other 0.2 s apart.
    world.StepSeconds(0.95);
    EXPECT_TRUE(OpenToys().empty()) << "nothing yet";
    EXPECT_EQ(Started("item_in"), before);
    world.StepSeconds(0.1);
    ASSERT_EQ(OpenToys().size(), 1u) << "the first toy of the next wave is out";
    EXPECT_EQ(Started("item_in"), before + 1);
    EXPECT_NE(static_cast<int>(OpenToys().front()->Type), firstType);
    EXPECT_EQ(static_cast<int>(OpenToys().front()->Type), page->GetCurrentLevelToys()[1]);
}

TEST_F(Toys, TheLevelFinishesTwoSecondsAfterTheLastToyOfTheLastWave) {
    Open(1);
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(WaitForWave(3)) << wave;
        // The first two waves are simply cleared. The last is placed by hand, so that the log can
        // be checked with one toy still missing.
        if (wave < 2) {
            PlaceWave();
            continue;
        }
        auto open = OpenToys();
        for (std::size_t i = 0; i + 1 < open.size(); ++i) {
            DragTo(*open[i], BoxOf(open[i]->Color)->Position);
            world.StepSeconds(0.2);
        }
        EXPECT_FALSE(world.LogContains("of toys done"));
        DragTo(*open.back(), BoxOf(open.back()->Color)->Position);
    }
    // Level 3 is the number that Open puts in front of the difficulty in its navigation argument.
    EXPECT_TRUE(world.LogContains("Level 3 of toys done"));
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(3));
    // The checks fall at 1.9 s, still inside the two-second celebration, and after a further 0.8
    // s, once the page has slid away.
    world.StepSeconds(1.9);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for the celebration";
    world.StepSeconds(0.2);
    world.StepSeconds(0.6); // the slide back
    EXPECT_NE(Nav().ActivePage(), page);
    EXPECT_FALSE(page->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(page->BoxesContainer->GetChildCount(), 0) << "the boxes go with the page";
}

TEST_F(Toys, AWaveAppearsOneToyEveryFifthOfASecondInReverseOrderOfTheStartPlaces) {
    Open(2);
    std::vector<Vector2> order;
    std::vector<double> times;
    std::set<const Toy*> seen;
    for (int frame = 0; frame < 300 && order.size() < 4; ++frame) {
        world.StepFrames(1);
        for (const Toy* toy : OpenToys())
            if (seen.insert(toy).second) {
                order.push_back(toy->GetStartPosition());
                times.push_back(world.Scene().GetTime().TimeSinceStart());
            }
    }
    // Difficulty 2 has four boxes and therefore uses the row of four start places.
    std::vector<Vector2> expected = page->HardToysStartPositions;
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(order, expected);
    ASSERT_EQ(times.size(), 4u);
    // Toys can appear only on frame boundaries, so a gap may be a frame longer or shorter than 0.2
    // s; half a frame more covers rounding.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.2, 1.5 * test::TestWorld::FrameTime);
    EXPECT_EQ(Started("item_in"), 4u);
}

} // namespace

namespace {

TEST_F(Toys, FiveSecondsInTheHandDragsACopyOfTheFirstOpenToyToItsBox) {
    Open(2);
    // Counting starts when Open returns, which is once the page has its items. The looks at 4.9 s
    // and 5.1 s enclose the five-second wait.
    const double opened = world.Scene().GetTime().TimeSinceStart();
    world.StepSeconds(4.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before five seconds";
    world.StepSeconds(0.2);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    // The first toy of the pick order that is on screen, and the box of its colour.
    Toy* first = nullptr;
    // Items is searched in its own order, and the first toy that is shown and not yet placed must
    // be the one the hint copies.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<Toy*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, BoxOf(first->Color)->Position);
}

} // namespace

namespace {

TEST_F(Toys, TheGroundRidesRunOnTheFloorInFrontOfTheBoxesWithinWhatEveryScreenShows) {
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &world.Log();
    page->ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    Open(1);
    // Starts above any real edge, so the first box replaces it. With y pointing up, the smallest
    // value of position minus half the height is the lowest edge.
    float boxesBottom = 1e9f;
    for (const auto& box : page->GetBoxes()) {
        const auto* sprite = box->GetComponent<engine::UISprite>();
        ASSERT_NE(sprite, nullptr);
        boxesBottom = std::min(boxesBottom, box->GetTransform().GetLocalPosition().y -
                                                static_cast<float>(sprite->GetHeight()) / 2);
    }
    page->GoBack(0.1f);
    world.StepSeconds(0.2);
    game::ActivityFinish* finish = page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    // The widest screens show the middle 1152 of the 1536 layout units.
    constexpr float lowestShown = -576;
    // These are indexes into ActivityFinish::Animations; 1, 4 and 5 are left out of the floor
    // check.
    for (const int ride : {0, 2, 3, 6, 7, 8, 9}) {
        finish->Show(0, ride);
        // One frame is stepped after Show so that the bounds are read from the new ride's pose.
        world.StepFrames(1);
        engine::Rect pose;
        ASSERT_TRUE(finish->Skeleton->TryGetPoseBounds(pose));
        // The pose bounds are relative to the skeleton, so its own height is added before
        // comparing with the boxes. The result must lie between -576, half of 1152 below the
        // centre, and the lowest box edge.
        const float lowest = finish->Skeleton->GetTransform().GetLocalPosition().y + pose.y;
        const char* name = game::ActivityFinish::Animations[static_cast<std::size_t>(ride)];
        EXPECT_LT(lowest, boxesBottom) << name << " runs in front of the boxes";
        EXPECT_GT(lowest, lowestShown) << name << " stays on the screen";
    }
}

} // namespace
