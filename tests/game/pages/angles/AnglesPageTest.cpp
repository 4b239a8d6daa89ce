/*
 * Plays the angles page in a test world, from the make-up of each difficulty to a level played to
 * its end. Every bird stands for an angle and takes only things of that angle; a wave brings one
 * thing per bird, all of one kind, and a stowed thing closes a pocket. The helpers of AnglesWorld
 * open the page, wait for a wave and drag things, and the tests step time to just before and just
 * after a moment to pin down when it happens. Sound counts run on through a test, so some checks
 * compare with a count taken earlier.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/pages/angles/AnglesIconsController.h"
#include "tests/game/pages/angles/AnglesWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::angles::AnglesPage;
using game::angles::Bird;
using game::angles::BirdItem;
using Angle = AnglesPage::Angle;

namespace {

// Inherits the world so that its helpers can be called directly; the tests that loop over a table
// build a fresh AnglesWorld for each case instead.
struct Angles : testing::Test, anglestest::AnglesWorld {};

// The expected sprite names of a row of pockets that are all in the same state.
std::vector<std::string> Repeat(const char* name, std::size_t n) { return std::vector<std::string>(n, name); }

// The numbers hang together: things are birds times waves (2 * 3 = 6, 4 * 4 = 16, 4 * 5 = 20), and
// each bird has one pocket per wave.
TEST(AnglesLevels, EachDifficultyHasItsBirdsWavesAndThingsOneThingPerBirdAWave) {
    struct Case {
        int difficulty;
        std::vector<Angle> birds;
        std::size_t waves, things, pockets;
    };
    // The order counts as well, because the page's birds are compared with this list one by one.
    const std::vector<Angle> all{Angle::Zero, Angle::FourtyFive, Angle::MinusFourtyFive, Angle::MinusNinety};
    for (const Case& c : {Case{1, {Angle::Zero, Angle::MinusNinety}, 3, 6, 3}, Case{2, all, 4, 16, 4},
                          Case{3, all, 5, 20, 5}}) {
        SCOPED_TRACE(c.difficulty);
        anglestest::AnglesWorld w;
        w.Open(c.difficulty);
        std::vector<Angle> birds;
        for (const auto& bird : w.page->GetBirds()) {
            birds.push_back(bird->Angle);
            EXPECT_EQ(w.Pockets(*bird, c.difficulty), Repeat("angles_pocket", c.pockets)) << "all open";
            // Difficulties count from 1 and rows from 0, so difficulty 2 shows row 1 and hides the
            // other two.
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(bird->PocketsContainers[row]->IsActiveSelf(), row == c.difficulty - 1);
            // The bird shows its angle: its skin is named by it.
            EXPECT_EQ(bird->Skeleton->StartSkin, std::to_string(static_cast<int>(bird->Angle)));
        }
        EXPECT_EQ(birds, c.birds);

        // One kind of thing for each wave, in the order in which the waves are played.
        const std::vector<int>& waves = w.page->GetCurrentLevelItems();
        ASSERT_EQ(waves.size(), c.waves);
        EXPECT_EQ(std::set<int>(waves.begin(), waves.end()).size(), c.waves) << "no kind repeats";
        const auto things = w.Things();
        ASSERT_EQ(things.size(), c.things);
        // A multiset keeps duplicates, so a kind with two things for the same bird would fail,
        // where a plain set would let it pass.
        std::map<int, std::multiset<Angle>> byKind;
        for (const BirdItem* thing : things) {
            byKind[static_cast<int>(thing->Type)].insert(thing->Angle);
            EXPECT_FLOAT_EQ(thing->GetTransform().GetLocalEulerAngles().z, static_cast<float>(static_cast<int>(thing->Angle)));
            EXPECT_EQ(thing->View->GetSpriteName(), "angles_accessory_" + std::to_string(static_cast<int>(thing->Type)));
        }
        for (int kind : waves)
            EXPECT_EQ(byKind[kind], std::multiset<Angle>(c.birds.begin(), c.birds.end())) << "kind " << kind;

        // The wave icons of this difficulty's row, named after the kinds in wave order.
        const auto& icons = w.page->IconsController->GetLevelIcons();
        for (std::size_t i = 0; i < c.waves; ++i)
            EXPECT_EQ(icons[i]->GetSpriteName(), std::to_string(waves[i]));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(w.page->IconsController->IconsContainers[row]->IsActiveSelf(), row == c.difficulty - 1);
        EXPECT_TRUE(w.WaitForWave(c.birds.size()));
    }
}

// A bird takes a thing of its own angle let go strictly within 300 units of it, and nothing
// of another angle, however close.
TEST(AnglesBirds, ABirdTakesOnlyThingsOfItsAngleStrictlyWithin300Units) {
    struct Case {
        Vector2 offset;
        bool ownBird;
        bool taken;
    };
    // The distance is taken on each axis by itself: (-299, 299) is about 423 units away in a
    // straight line and is still taken, while (300, 0) is not, as the limit itself is outside.
    const Case cases[] = {
        {{-299, 299}, true, true}, {{299, -299}, true, true}, {{300, 0}, true, false},
        {{0, -300}, true, false},  {{0, 0}, false, false},    {{-299, 120}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << (c.ownBird ? " own" : " other"));
        anglestest::AnglesWorld w;
        w.Open(2);
        ASSERT_TRUE(w.WaitForWave(4));
        BirdItem* thing = w.OpenThings().front();
        // The thing decides which bird is used, so the test does not depend on which angle comes
        // out first.
        const Bird* bird = c.ownBird ? w.BirdOf(thing->Angle) : w.BirdNotOf(thing->Angle);
        w.DragTo(*thing, bird->GetPosition() + c.offset);
        EXPECT_EQ(thing->IsSnap, c.taken);
        // Enough for either ending: the thing has moved into the pocket and sounded, or has flown
        // back to its start place.
        w.world.StepSeconds(1);
        if (c.taken) {
            EXPECT_EQ(thing->GetTransform().GetParent(), &bird->GetTransform());
            EXPECT_EQ(w.Started("right_answer"), 1u);
        } else {
            EXPECT_EQ(thing->GetTransform().GetParent(), w.page->ItemsContainer.Get());
            EXPECT_NEAR(Vector2::Distance(w.Local(*thing), thing->GetStartPosition()), 0, 0.01f) << "back home";
            // The depth has to come back too, or a returned thing would stay at the level it was
            // given while dragged.
            EXPECT_EQ(thing->View->GetDepth(), game::ItemBase::DefaultDepth);
            EXPECT_EQ(w.Started("right_answer"), 0u);
            EXPECT_EQ(w.Started("item_back"), 1u);
        }
    }
}

// Seen from the drop: at 0.15 s the thing still moves, by 0.25 s it has arrived and sounded, at
// 0.45 s it is still shrinking, and by 0.55 s it is gone and the pocket closed.
TEST_F(Angles, APocketClosesOnlyAfterTheStowedThingHasMovedInAndShrunkAway) {
    Open(1);
    ASSERT_TRUE(WaitForWave(2));
    BirdItem* thing = OpenThings().front();
    Bird* bird = BirdOf(thing->Angle);
    DragHome(*thing); // the drop is in its last frame
    EXPECT_EQ(thing->View->GetDepth(), AnglesPage::StowedDepth);
    world.StepSeconds(0.15);
    EXPECT_EQ(Started("right_answer"), 0u) << "still moving in";
    world.StepSeconds(0.1);
    EXPECT_EQ(Started("right_answer"), 1u);
    // Both positions are relative to the bird, which is the thing's parent once it is taken.
    EXPECT_NEAR(Vector2::Distance(Local(*thing), Local(*bird->Target)), 0, 0.01f) << "at the pocket";
    EXPECT_EQ(Pockets(*bird, 1)[0], "angles_pocket") << "the thing is shrinking";
    EXPECT_GT(thing->GetTransform().GetLocalScale().x, 0.01f);
    world.StepSeconds(0.2);
    EXPECT_EQ(Pockets(*bird, 1)[0], "angles_pocket");
    world.StepSeconds(0.1);
    EXPECT_NEAR(thing->GetTransform().GetLocalScale().x, 0, 1e-4f);
    // Pockets close from the first one on, one for each thing stowed.
    EXPECT_EQ(Pockets(*bird, 1), (std::vector<std::string>{"angles_pocket_closed", "angles_pocket", "angles_pocket"}));
    EXPECT_EQ(bird->GetPocketsClosed(), 1);
    EXPECT_EQ(Pockets(*BirdNotOf(thing->Angle), 1), Repeat("angles_pocket", 3)) << "the other bird got nothing";
    // The bird hops for joy, then stands again.
    EXPECT_EQ(bird->Skeleton->GetCurrent(0)->GetAnimationName(), Bird::HappyAnimation);
    world.StepSeconds(1);
    EXPECT_EQ(bird->Skeleton->GetCurrent(0)->GetAnimationName(), Bird::IdleAnimation);
}

TEST_F(Angles, TheNextWaveComesOneSecondAfterTheLastThingOfAWaveOutOfItsIcon) {
    Open(2);
    ASSERT_TRUE(WaitForWave(4));
    auto open = OpenThings();
    // Stops one short of the end, so that the last thing stays open and its drop alone starts the
    // wait for the next wave.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        DragHome(*open[i]);
        world.StepSeconds(0.2);
    }
    const std::size_t before = Started("item_in");
    DragHome(*open.back());
    // The two steps bracket the one-second wait: nothing at 0.95 s, the first thing at 1.05 s.
    world.StepSeconds(0.95);
    EXPECT_TRUE(OpenThings().empty()) << "nothing yet";
    EXPECT_EQ(Started("item_in"), before);
    world.StepSeconds(0.1);
    // Just one, as the things of a wave come out one after another and not together.
    ASSERT_EQ(OpenThings().size(), 1u) << "the first thing of the next wave is out";
    EXPECT_EQ(Started("item_in"), before + 1);
    const BirdItem* next = OpenThings().front();
    EXPECT_EQ(static_cast<int>(next->Type), page->GetCurrentLevelItems()[1]);
    // It flies from the second icon, and the wave lands on the start places in reverse order.
    EXPECT_LT(Vector2::Distance(Local(*next), next->GetStartPosition()), 1e3f);
    // The first thing out belongs to the last start place, which is the reverse order at work.
    EXPECT_EQ(next->GetStartPosition(), page->HardStartPositions.back());
    ASSERT_TRUE(WaitForWave(4));
    world.StepSeconds(0.6);
    EXPECT_NEAR(page->IconsController->GetLevelIcons()[1]->GetTransform().GetLocalScale().x, 0, 1e-3f)
        << "the wave's icon has shrunk away";
    // The third wave has not begun, so its icon must still have its full size.
    EXPECT_NEAR(page->IconsController->GetLevelIcons()[2]->GetTransform().GetLocalScale().x, 1, 1e-3f);
}

TEST_F(Angles, TheLevelFinishesTwoSecondsAfterTheLastThingOfTheLastWave) {
    Open(1);
    // The first two waves are stowed whole; the third is done by hand to look at the state between
    // its two drops.
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(WaitForWave(2)) << wave;
        if (wave < 2) {
            StowWave();
            continue;
        }
        auto open = OpenThings();
        DragHome(*open.front());
        world.StepSeconds(0.2);
        EXPECT_FALSE(world.LogContains("of angles done"));
        DragHome(*open.back());
    }
    // Checked with no time stepped after the drop: the level is marked done and the coin and flag
    // are stored before the celebration, so leaving early loses nothing. The number 3 belongs to
    // this game and not to the difficulty, which is 1 here.
    EXPECT_TRUE(world.LogContains("Level 3 of angles done"));
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(3));
    for (const auto& bird : page->GetBirds())
        EXPECT_EQ(bird->Skeleton->GetCurrent(0)->GetAnimationName(), Bird::CelebrateAnimation);
    // Just under the two seconds of waiting, yet long enough for the last pockets to close.
    world.StepSeconds(1.9);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for the celebration";
    for (const auto& bird : page->GetBirds())
        EXPECT_EQ(Pockets(*bird, 1), Repeat("angles_pocket_closed", 3));
    world.StepSeconds(0.8); // the wait ends and the page slides back
    EXPECT_NE(Nav().ActivePage(), page);
    EXPECT_EQ(page->BirdsContainer->GetChildCount(), 0) << "the birds go with the page";
}

// Leaving has to clear birds and things, and opening again has to reset the wave, the pockets and
// the icons; whatever is left over from the first visit would show in the counts below.
TEST_F(Angles, APageLeftMidGameStartsAgainWithANewSetOpenPocketsWholeIconsAndItsMusic) {
    Open(3);
    ASSERT_TRUE(WaitForWave(4));
    StowWave();
    world.StepSeconds(1.5);
    ASSERT_EQ(page->GetCurrentWave(), 1);
    Nav().GoBack();
    // Gives the page time to slide away before its birds and things are expected to be gone.
    world.StepSeconds(1);
    ASSERT_NE(Nav().ActivePage(), page);
    EXPECT_EQ(page->BirdsContainer->GetChildCount(), 0);
    EXPECT_TRUE(page->Items.empty());
    // The map plays its own music meanwhile.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music");
    // Taken while the map's music plays, so that the one further start can only come from opening
    // the page again.
    const std::size_t music = Started("meadow_ambience");

    Open(3);
    EXPECT_EQ(Started("meadow_ambience"), music + 1) << "its music starts again";
    EXPECT_EQ(page->GetCurrentWave(), 0);
    ASSERT_EQ(page->GetBirds().size(), 4u);
    for (const auto& bird : page->GetBirds())
        EXPECT_EQ(Pockets(*bird, 3), Repeat("angles_pocket", 5));
    // Exactly one full set of 4 * 5; things kept from the first visit would make it more.
    EXPECT_EQ(Things().size(), 20u);
    EXPECT_EQ(page->GetCurrentLevelItems().size(), 5u);
    for (const auto& icon : page->IconsController->GetLevelIcons())
        EXPECT_NEAR(icon->GetTransform().GetLocalScale().x, 1, 1e-3f) << "no icon left shrunk";
    ASSERT_TRUE(WaitForWave(4));
    // The whole level still plays to its end.
    for (int wave = 0; wave < 5; ++wave) {
        ASSERT_TRUE(WaitForWave(4)) << wave;
        StowWave();
    }
    // Reached only if all five waves came and could be stowed after the restart.
    EXPECT_TRUE(world.LogContains("Level 3 of angles done"));
}

TEST_F(Angles, FiveSecondsInTheHandDragsACopyOfTheFirstOpenThingToItsBird) {
    Open(2);
    const double opened = world.Scene().GetTime().TimeSinceStart();
    // Steps up to 4.9 s after opening, less any time that has already passed, so that the next 0.2
    // s crosses the five-second mark.
    world.StepSeconds(4.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before five seconds";
    world.StepSeconds(0.2);
    ASSERT_NE(page->HintController->HandHintObj.Get(), nullptr);
    // Finds the thing the hint should have chosen: the first in the page's own order that is shown
    // and not yet stowed.
    const BirdItem* first = nullptr;
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<const BirdItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    // The pocket's position is relative to its bird, so the two are added to get the point on the
    // page where the hand ends.
    EXPECT_EQ(hand.TargetPosition, Local(*BirdOf(first->Angle)) + Local(*BirdOf(first->Angle)->Target));
}

// Difficulty 1 is enough, because one of its two birds has the angle of minus ninety and each wave
// therefore brings such a thing.
TEST_F(Angles, AFingerOnAnyPartOfATurnedThingPicksItUp) {
    Open(1);
    ASSERT_TRUE(WaitForWave(2));
    BirdItem* upright = nullptr;
    for (BirdItem* thing : OpenThings())
        if (thing->Angle == Angle::MinusNinety) upright = thing;
    ASSERT_NE(upright, nullptr);
    // Near the top end of the standing thing, outside the box its level picture would have.
    const float length = static_cast<float>(upright->View->GetWidth());
    const float thickness = static_cast<float>(upright->View->GetHeight());
    ASSERT_GT(length, thickness);
    // Twelve units inside the upper end: a thing 100 long would be touched 38 above its centre.
    const Vector2 top = upright->GetStartPosition() + Vector2{0, length / 2 - 12};
    world.Drag(Screen(top), Screen(BirdOf(Angle::MinusNinety)->GetPosition()), 0.3);
    EXPECT_TRUE(upright->IsSnap);
}

} // namespace
