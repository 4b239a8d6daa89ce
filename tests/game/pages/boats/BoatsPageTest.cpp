/*
 * Plays the boats page through simulated drags, from numbering the piers to leaving the page after
 * the last boat. BoatsWorld supplies the page and the helpers; Open has to run first, and Moor
 * drags a boat to the pier whose Number equals its lifebuoy count. A pier accepts or refuses on
 * release, which sets IsSnap, while gliding, fading waves and growing replacements need stepped
 * time, so the checks are tied to the steps before them. A moored boat becomes a child of its
 * pier, and its position is from then on local to that pier.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/CorrectAnswerBurst.h"
#include "tests/game/pages/boats/BoatsWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::Boat;
using game::BoatsPage;
using game::Pier;

namespace {

// The fixture provides one world per test. Tests with several difficulties or drop points create
// their own world in each round, so earlier boats and berths cannot affect the next round.
struct Boats : testing::Test, boatstest::BoatsWorld {};

TEST_F(Boats, EachDifficultyNumbersItsPiersAndMoorsOneMarkerBoatOfEachCount) {
    struct Case {
        int difficulty;
        std::vector<int> piers;
        std::size_t boats, sorted;
    };
    // The boats are three markers plus the ones to sort: 9 = 3 + 6 and 12 = 3 + 9. Each count
    // therefore appears on 3 boats at the first two difficulties and on 4 at the hardest.
    for (const Case& c : {Case{1, {1, 2, 3}, 9, 6}, Case{2, {2, 3, 4}, 9, 6},
                          Case{3, {2, 3, 4}, 12, 9}}) {
        SCOPED_TRACE(c.difficulty);
        boatstest::BoatsWorld w;
        w.Open(c.difficulty);
        EXPECT_EQ(w.page->GetPiersNumbers(), c.piers);
        ASSERT_EQ(w.page->Piers.size(), 3u);
        const auto boats = w.AllBoats();
        ASSERT_EQ(boats.size(), c.boats);
        // Every count of the level on as many boats: one per pier plus the boats to sort.
        std::map<int, std::size_t> byCount;
        for (const Boat* boat : boats)
            ++byCount[boat->GetLifebuoysCount()];
        for (int number : c.piers)
            EXPECT_EQ(byCount[number], c.boats / 3) << number << " lifebuoys";
        // The loop above looked up just the three pier numbers, so a fourth key could only come
        // from a boat that fits no pier.
        EXPECT_EQ(byCount.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const Pier& pier = *w.page->Piers[i];
            EXPECT_EQ(pier.Number, c.piers[i]);
            // Boats at a pier are recognised by their parent transform; those still to be sorted
            // hang elsewhere.
            std::vector<const Boat*> moored;
            for (const Boat* boat : boats)
                if (boat->GetTransform().GetParent() == &pier.GetTransform()) moored.push_back(boat);
            ASSERT_EQ(moored.size(), 1u) << "only the marker is at the pier";
            EXPECT_EQ(moored[0]->GetLifebuoysCount(), pier.Number);
            EXPECT_TRUE(moored[0]->IsSnap && moored[0]->GetShow());
            // DefaultBoatPosition is local to the pier, as the marker is its child.
            EXPECT_NEAR(Vector2::Distance(Local(*moored[0]), pier.DefaultBoatPosition), 0, 0.01f);
            EXPECT_FALSE(moored[0]->Waves->GetSceneObject().IsActiveSelf()) << "no waves at a pier";
        }
        // One floating boat per start place; at the hardest level three more wait hidden.
        const auto floating = w.Floating();
        // The number of start places caps how many float at once. At the hardest level 9 boats
        // meet 6 places, which leaves the 3 hidden ones.
        EXPECT_EQ(floating.size(), std::min(c.sorted, w.page->StartBoatsPositions.size()));
        for (std::size_t i = 0; i < floating.size(); ++i)
            EXPECT_EQ(Local(*floating[i]), w.page->StartBoatsPositions[i]);
    }
}

TEST_F(Boats, HullPicturesOneToNineComeOnceEachBeforeAnyRepeatAndFourToSixFlyNoFlag) {
    for (int difficulty : {1, 3}) {
        SCOPED_TRACE(difficulty);
        boatstest::BoatsWorld w;
        w.Open(difficulty);
        std::map<int, int> uses;
        for (const Boat* boat : w.AllBoats()) {
            const int k = boat->GetBoatNumber();
            ++uses[k];
            EXPECT_EQ(boat->BoatView->GetSpriteName(), "boats_hull_" + std::to_string(k));
            EXPECT_EQ(boat->Lifebuoy->GetSpriteName(),
                      "boats_lifebuoy_" + std::to_string(boat->GetLifebuoysCount()));
            const bool flag = boat->SkeletonFlag->GetSceneObject().IsActiveSelf();
            // Pictures 4, 5 and 6 have the flag object switched off, so no animation is asked of
            // them.
            EXPECT_EQ(flag, k < 4 || k > 6) << "picture " << k;
            if (flag) {
                const auto entry = boat->SkeletonFlag->GetCurrent(0);
                ASSERT_TRUE(entry);
                EXPECT_EQ(entry->GetAnimationName(), "act_3_boat_" + std::to_string(k) + "_flag");
                EXPECT_TRUE(entry->GetLoop());
            }
        }
        for (int k = 1; k <= 9; ++k)
            EXPECT_GE(uses[k], 1) << "picture " << k;
        if (difficulty == 1) {
            for (int k = 1; k <= 9; ++k)
                EXPECT_EQ(uses[k], 1) << "nine boats, nine pictures";
        } else {
            // The lookups above have added any missing key from 1 to 9, so a size of nine here
            // rules out picture numbers outside that range. Twelve boats on nine pictures leave
            // three repeats.
            EXPECT_EQ(uses.size(), 9u);
            EXPECT_EQ(uses[9], 1) << "the repeats come from pictures 1 to 8";
        }
    }
}

TEST_F(Boats, APierTakesItsCountWithinItsReachOnly) {
    struct Case {
        Vector2 offset;
        bool accepted;
    };
    // The reach is not symmetric in height: a drop counts when it is less than 800 to the side and
    // between 100 below and 250 above the pier, limits excluded. Each refused offset breaks one
    // limit and keeps the other.
    const Case cases[] = {
        {{799, 249}, true}, {{799, -99}, true}, {{800, 150}, false},
        {{0, 250}, false},  {{0, -100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        boatstest::BoatsWorld w;
        w.Open(2);
        // A boat waiting nearest its own pier, so the drop point stays on screen.
        Boat* boat = w.Floating().front();
        Pier* pier = w.PierOf(boat->GetLifebuoysCount());
        w.DragTo(*boat, pier->GetPosition() + c.offset);
        // IsSnap is settled on release; the second stepped below only lets the boat finish its
        // glide.
        EXPECT_EQ(boat->IsSnap, c.accepted);
        w.world.StepSeconds(1);
        if (c.accepted) {
            EXPECT_EQ(boat->GetTransform().GetParent(), &pier->GetTransform());
        } else {
            EXPECT_NEAR(Vector2::Distance(Local(*boat), boat->GetStartPosition()), 0, 0.01f);
        }
    }
}

TEST_F(Boats, TheRightCountOnAnotherPierGoesBackAndItsWavesFadeInAgainOverAThirdOfASecond) {
    Open(1);
    Boat* boat = Floating().front();
    Pier* other = PierNotOf(boat->GetLifebuoysCount());
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(boat->GetWavesAlpha(), 1);
    // This is the point at which a pier takes a boat with its own count, so the refusal here must
    // come from the number and not from the distance.
    const Vector2 drop = other->GetPosition() + BoatsPage::HintTargetOffset;
    // The drag is done by hand instead of through DragTo, because the waves and drawing orders
    // have to be checked while the boat is held.
    world.Press(Screen(boat->GetStartPosition()));
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(boat->GetWavesAlpha(), 0) << "lifted out of the water: no waves at once";
    EXPECT_EQ(boat->Skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth);
    // The hull stays one step behind the skeleton, also while both are raised for the drag.
    EXPECT_EQ(boat->BoatView->GetSortingOrder(), game::ItemBase::ActiveDepth - 1);
    // Ten moves of a tenth of the way, one per frame, carry the boat along as a finger would.
    for (int i = 1; i <= 10; ++i) {
        world.Move(Screen(boat->GetStartPosition() + (drop - boat->GetStartPosition()) * (i / 10.0f)));
        world.StepFrames(1);
    }
    world.Release(Screen(drop));
    world.StepFrames(1);
    EXPECT_FALSE(boat->IsSnap);
    EXPECT_EQ(Started("item_back"), 1u);
    // The waves come back only when the boat has landed. They are nearly invisible here, about
    // half way after another 0.15 s, and full after 0.25 s more, as 0.40 s exceeds the third of a
    // second that the fade takes.
    world.StepSeconds(0.42); // the glide home
    EXPECT_NEAR(Vector2::Distance(Local(*boat), boat->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(boat->Skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
    EXPECT_LT(boat->GetWavesAlpha(), 0.2f);
    world.StepSeconds(0.15);
    EXPECT_GT(boat->GetWavesAlpha(), 0.3f);
    EXPECT_LT(boat->GetWavesAlpha(), 0.8f) << "half way through the fade";
    world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(boat->GetWavesAlpha(), 1);
    // A refused boat must still belong to the container of the boats to sort, not to the pier it
    // was dropped on.
    EXPECT_EQ(boat->GetTransform().GetParent(), page->ItemsContainer.Get());
    EXPECT_EQ(Started("right_answer"), 0u);
}

TEST_F(Boats, MooredBoatsTakeTheBerthsInOrderWithoutWavesAndAHiddenBoatPopsUpInTheirPlace) {
    Open(3);
    std::map<Pier*, std::vector<Boat*>> atPier;
    std::size_t moored = 0;
    while (!Floating().empty()) {
        Boat* boat = Floating().front();
        Pier* pier = PierOf(boat->GetLifebuoysCount());
        const Vector2 place = boat->GetStartPosition();
        // Read before mooring, since the drop may bring out the last hidden boat. Nine boats on
        // six places give three replacements, then six moorings without one.
        const bool hiddenLeft = std::any_of(page->Items.begin(), page->Items.end(),
                                            [](const auto& i) { return !i->GetShow(); });
        Moor(*boat);
        ++moored;
        atPier[pier].push_back(boat);
        if (hiddenLeft) {
            // The new boat grows out of the water where the moored one floated.
            const auto floating = Floating();
            const auto fresh = std::find_if(floating.begin(), floating.end(), [&](Boat* b) {
                return b->GetStartPosition() == place;
            });
            ASSERT_NE(fresh, floating.end());
            // Just after the drop the new boat has barely begun to grow; by the end of the step it
            // has full size and full waves.
            EXPECT_LT((*fresh)->GetTransform().GetLocalScale().x, 0.3f);
            world.StepSeconds(0.6);
            EXPECT_NEAR((*fresh)->GetTransform().GetLocalScale().x, 1, 1e-3f);
            EXPECT_FLOAT_EQ((*fresh)->GetWavesAlpha(), 1);
        } else {
            world.StepSeconds(0.6);
            // After the fourth boat, for example, 9 - 4 = 5 must still float.
            EXPECT_EQ(Floating().size(), 9 - moored) << "nothing new once all are out";
        }
        // The ninth boat is left out because it completes the level, and the cheer then plays on
        // the same track as the bob.
        if (moored < 9) {
            const auto bob = boat->Skeleton->GetCurrent(Boat::ReactionTrack);
            ASSERT_TRUE(bob) << "a boat that lands at its berth bobs";
            EXPECT_EQ(bob->GetAnimationName(), Boat::MooredAnimation);
        }
    }
    EXPECT_EQ(moored, 9u);
    for (auto& [pier, boats] : atPier) {
        ASSERT_EQ(boats.size(), 3u) << pier->Number;
        for (std::size_t berth = 0; berth < boats.size(); ++berth) {
            const Boat* boat = boats[berth];
            EXPECT_EQ(boat->GetTransform().GetParent(), &pier->GetTransform());
            // Boats were recorded in mooring order, so a boat's index is also its berth. The berth
            // positions are local to the pier, like the boat's own.
            EXPECT_NEAR(Vector2::Distance(Local(*boat), page->HardTargetPierPositions[berth]), 0,
                        0.01f);
            EXPECT_FLOAT_EQ(boat->GetWavesAlpha(), 0) << "a moored boat keeps its waves hidden";
            EXPECT_EQ(boat->Skeleton->GetSortingOrder(), Pier::MooredDepth);
            EXPECT_EQ(boat->BoatView->GetSortingOrder(), Pier::MooredDepth - 1);
        }
        // Four boats are at the pier by now, but its marker does not count as taking a berth.
        EXPECT_EQ(pier->GetTakenPositions().size(), 3u);
    }
    EXPECT_EQ(Started("right_answer"), 9u);
}

TEST_F(Boats, TheBurstOfARightAnswerShowsOverTheBoatThatHasJustMoored) {
    Open(1);
    Boat* boat = Floating().front();
    Pier* pier = PierOf(boat->GetLifebuoysCount());
    Moor(*boat);
    world.StepSeconds(0.55); // the glide to the berth ends with the burst
    std::vector<game::CorrectAnswerBurst*> bursts;
    // The burst is looked for under the pier, where the boat now hangs as well, so the local
    // positions of the two can be compared directly.
    pier->GetSceneObject().GetComponentsInChildren(bursts);
    ASSERT_EQ(bursts.size(), 1u);
    const auto* stars = bursts[0]->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(Local(*bursts[0]), Local(*boat));
    // The stars must be drawn in front of both the skeleton and the lifebuoy, or the boat would
    // hide them.
    EXPECT_GT(stars->GetSortingOrder(), boat->Skeleton->GetSortingOrder());
    EXPECT_GT(stars->GetSortingOrder(), boat->Lifebuoy->GetSortingOrder());
}

TEST_F(Boats, TheLevelFinishesTwoSecondsAfterTheLastBoatMoors) {
    Open(1, 7);
    // One snapshot is enough: at this difficulty all six boats float from the start, so mooring
    // one brings out no other.
    auto floating = Floating();
    ASSERT_EQ(floating.size(), 6u);
    // The bound i + 1 < size leaves out the last boat, so the moment before the level is finished
    // can be checked.
    for (std::size_t i = 0; i + 1 < floating.size(); ++i) {
        Moor(*floating[i]);
        world.StepSeconds(0.1);
    }
    EXPECT_FALSE(world.LogContains("of boats done"));
    // A boat that lands at its berth bobs once, then rocks again.
    const auto bob = floating.front()->Skeleton->GetCurrent(Boat::ReactionTrack);
    EXPECT_FALSE(bob) << "its bob is long over";
    Moor(*floating.back());
    // The level is logged as done on the last drop, before that boat has reached its berth.
    EXPECT_TRUE(world.LogContains("Level 7 of boats done"));
    world.StepSeconds(0.6); // the last boat lands
    for (const Boat* boat : AllBoats()) {
        const auto cheer = boat->Skeleton->GetCurrent(Boat::ReactionTrack);
        ASSERT_TRUE(cheer) << "every boat hops when the level is done";
        EXPECT_EQ(cheer->GetAnimationName(), Boat::CheerAnimation);
        EXPECT_TRUE(cheer->GetLoop());
    }
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(7));
    // This is 0.6 + 1.3 = 1.9 s after the last drop, just short of the two seconds. The next step
    // passes them at 2.1 s, and 0.6 s more let the page change finish.
    world.StepSeconds(1.3);
    EXPECT_EQ(Nav().ActivePage(), page) << "the boats stay moored for two seconds";
    world.StepSeconds(0.2);
    world.StepSeconds(0.6);
    EXPECT_NE(Nav().ActivePage(), page);
}

TEST_F(Boats, ThreeSecondsInTheHandDragsAFrozenSeeThroughCopyOfTheFirstOpenBoatToItsPier) {
    Open(2);
    world.StepSeconds(1.5); // 0.6 s went by while opening
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    // The time since the boats appeared is now 0.6 + 1.5 + 1.2 = 3.3 s, past the three seconds.
    world.StepSeconds(1.2);
    auto* ghost = dynamic_cast<Boat*>(page->HintController->HandHintObj.Get());
    ASSERT_NE(ghost, nullptr);
    Boat* first = nullptr;
    // Hidden and moored boats are skipped in the order of Items, which is how the hint picks its
    // boat.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<Boat*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ghost->GetBoatNumber(), first->GetBoatNumber());
    EXPECT_EQ(ghost->Lifebuoy->GetSpriteName(), first->Lifebuoy->GetSpriteName());
    // A time scale of 0 stops the copy's animation. Its transparency is checked on the skeleton
    // and on the hull picture separately, as they are drawn by different components.
    EXPECT_FLOAT_EQ(ghost->Skeleton->TimeScale, 0);
    EXPECT_FLOAT_EQ(ghost->Skeleton->GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(ghost->BoatView->GetColor().a, 0.75f);
    EXPECT_FALSE(ghost->Waves->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(ghost->GetTransform().GetParent(), page->ItemsContainer->GetParent());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    // The hand aims at a fixed offset from the pier, not at the next free berth.
    EXPECT_EQ(hand.TargetPosition,
              PierOf(first->GetLifebuoysCount())->GetPosition() + BoatsPage::HintTargetOffset);
    // Where the hand lets go, the pier takes the boat.
    EXPECT_TRUE(PierOf(first->GetLifebuoysCount())
                    ->Check(hand.TargetPosition, first->GetLifebuoysCount()));
}

TEST_F(Boats, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(1);
    Boat* boat = Floating().front();
    Moor(*boat);
    world.StepSeconds(0.6);
    // The Refs do not keep the boats alive: they must test false after the second opening, which
    // shows that the old boats were destroyed and not reused.
    std::vector<engine::Ref<Boat>> before;
    for (Boat* b : AllBoats())
        before.emplace_back(b);
    EXPECT_EQ(Started("sea_ambience"), 1u);
    Nav().GoBack();
    world.StepSeconds(2);
    EXPECT_TRUE(page->Items.empty());
    EXPECT_TRUE(page->GetPiersNumbers().empty());
    // Moored boats are children of their pier, so clearing Items alone would not show that they
    // have left it.
    for (const auto& pier : page->Piers)
        EXPECT_EQ(pier->GetTransform().GetChildCount(), 1) << "only its deck is left";
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open(3);
    EXPECT_EQ(Started("sea_ambience"), 2u);
    EXPECT_EQ(page->GetPiersNumbers(), (std::vector<int>{2, 3, 4}));
    for (const auto& b : before)
        EXPECT_FALSE(b) << "the boats of the last visit are gone";
    const auto after = AllBoats();
    ASSERT_EQ(after.size(), 12u);
    std::size_t moored = 0;
    for (const Boat* b : after)
        moored += b->IsSnap ? 1 : 0;
    // Three of twelve boats at a pier means that the boat moored on the last visit has not been
    // carried over.
    EXPECT_EQ(moored, 3u) << "only the new markers are moored";
    // The markers are already moored at this point, yet no berth is taken, so the first boat
    // sorted gets the first berth again.
    for (const auto& pier : page->Piers)
        EXPECT_TRUE(pier->GetTakenPositions().empty());
}

} // namespace
