/*
 * Plays the fiord page through simulated presses, drags and time steps, and checks what a player
 * would see and hear. Opening a level lays out ships and Vikings; a drop then either boards a
 * Viking or sends it home, and a boarding sets off a timed chain of jump, sound, shrinking and
 * replacement. Other tests follow the drag hint, the finish of a level, a second visit and a
 * missing template. Time moves on just when the world is stepped, so the step lengths are part of
 * what is tested and must be kept in step with the page's timings.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/fiord/FiordWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

using engine::Vector2;
using game::FiordColor;
using game::FiordPage;
using game::FiordSize;
using game::Ship;
using game::Viking;

namespace {

// Each TEST_F gets a fresh world that is not yet opened, so a test must call Open first. The table
// tests use plain TEST and build a world per case instead.
struct Fiord : testing::Test, fiordtest::FiordWorld {};

using Kind = std::pair<int, int>; // colour, size

// Ships and Vikings map to the same pair, so a Viking belongs to the ship whose Kind equals its
// own.
Kind KindOf(const Ship& s) { return {static_cast<int>(s.ShipColor), static_cast<int>(s.ShipSize)}; }
Kind KindOf(const Viking& v) { return {static_cast<int>(v.VikingColor), static_cast<int>(v.VikingSize)}; }

TEST(FiordLevels, EachDifficultyLaysOutItsShipsAndGivesEveryShipItsShareOfVikings) {
    struct Case {
        int difficulty;
        std::set<int> colours;
        std::size_t ships, big, vikings;
    };
    // The Vikings divide evenly among the ships: 12 / 4 = 3, 16 / 4 = 4 and 20 / 5 = 4 for each
    // ship.
    for (const Case& c : {Case{1, {2, 3}, 4, 2, 12}, Case{2, {1, 2, 3}, 4, 2, 16},
                          Case{3, {1, 2, 3}, 5, 3, 20}}) {
        SCOPED_TRACE(c.difficulty);
        fiordtest::FiordWorld w;
        w.Open(c.difficulty);
        using fiordtest::FiordWorld;
        const auto ships = w.Ships();
        ASSERT_EQ(ships.size(), c.ships);
        EXPECT_EQ(w.page->ShipsContainer->GetChildCount(), static_cast<int>(c.ships));
        std::set<Kind> kinds;
        std::set<int> colours;
        std::map<int, int> perColour;
        std::size_t big = 0;
        // Difficulties 1 and 2 share the four easy places; difficulty 3 has five of its own.
        const auto& places = c.difficulty == 3 ? w.page->HardShipsPositions : w.page->EasyShipsPositions;
        for (std::size_t i = 0; i < ships.size(); ++i) {
            const Ship& ship = *ships[i];
            // The insert reports false for a repeat. Two ships of one kind would leave a Viking
            // with two right answers.
            EXPECT_TRUE(kinds.insert(KindOf(ship)).second) << "no two ships of one colour and size";
            colours.insert(static_cast<int>(ship.ShipColor));
            ++perColour[static_cast<int>(ship.ShipColor)];
            big += ship.ShipSize == FiordSize::Big ? 1 : 0;
            EXPECT_EQ(ship.Position, places[i]) << "ship i lies at place i";
            // Position is the ship's own record and Local reads its transform; the two must agree,
            // since drops are aimed at the former.
            EXPECT_EQ(FiordWorld::Local(ship), places[i]);
            // The ship shows its colour and size, rocking.
            const auto entry = ship.Skeleton->GetCurrent(0);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->GetAnimationName(), Ship::IdleAnimationName(ship.ShipColor, ship.ShipSize));
            EXPECT_TRUE(entry->GetLoop());
        }
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(big, c.big);
        if (c.difficulty == 2) {
            // One colour twice, once big and once small.
            const auto twice = std::find_if(perColour.begin(), perColour.end(), [](auto& p) { return p.second == 2; });
            ASSERT_NE(twice, perColour.end());
            EXPECT_TRUE(kinds.count({twice->first, 1}) && kinds.count({twice->first, 2}));
        }
        if (c.difficulty == 1) {
            EXPECT_EQ(kinds.size(), 4u) << "blue and red, each big and small";
        }

        const auto vikings = w.AllVikings();
        ASSERT_EQ(vikings.size(), c.vikings);
        std::map<Kind, std::size_t> perShip;
        std::map<int, std::size_t> perFigure;
        for (const Viking* viking : vikings) {
            ++perShip[KindOf(*viking)];
            ++perFigure[viking->Type];
            // A small Viking is drawn and picked smaller than a big one.
            const float stand = viking->Skeleton->GetTransform().GetParent()->GetLocalScale().x;
            // The scale is read from the skeleton's parent, not from the Viking, whose own scale
            // is the one that changes when it is lifted, shrinks or grows.
            EXPECT_EQ(stand < 1, viking->VikingSize == FiordSize::Small);
        }
        EXPECT_EQ(perShip.size(), c.ships);
        // Equal sizes of the two sets and membership of each kind together prove that no ship is
        // left without Vikings.
        for (const auto& [kind, count] : perShip) {
            EXPECT_TRUE(kinds.count(kind)) << "every Viking has its ship";
            EXPECT_EQ(count, c.vikings / c.ships);
        }
        for (int figure = 1; figure <= 4; ++figure)
            EXPECT_EQ(perFigure[figure], c.vikings / 4) << "figures cycle through the level";
        // As many wait on the shore as there are places; the rest wait hidden.
        const auto waiting = w.Waiting();
        // The places come from the layout, so this holds for another number of them too, as long
        // as the level has at least that many Vikings.
        ASSERT_EQ(waiting.size(), w.page->VikingsStartPositions.size());
        for (std::size_t i = 0; i < waiting.size(); ++i)
            EXPECT_EQ(FiordWorld::Local(*waiting[i]), w.page->VikingsStartPositions[i]);
    }
}

TEST(FiordReach, AShipTakesOnlyItsColourAndSizeAndOnlyWithinItsReach) {
    struct Case {
        const char* what;
        bool sameColour, sameSize;
        Vector2 offset;
        bool boards;
    };
    // The reach is a square around the ship, open at its edges. The corner (299, -299) is about
    // 423 away and still boards, while (300, 0) is nearer and does not.
    const Case cases[] = {
        {"its own ship, near the corner of its reach", true, true, {299, -299}, true},
        {"its own ship, the other corner", true, true, {-299, 299}, true},
        {"300 to the side", true, true, {300, 0}, false},
        {"300 below", true, true, {0, -300}, false},
        {"300 above", true, true, {0, 300}, false},
        {"the right colour but the wrong size", true, false, {0, 0}, false},
        {"the right size but the wrong colour", false, true, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fiordtest::FiordWorld w;
        w.Open(3);
        // A Viking whose colour has a ship of each size, so every case has its ship.
        Viking* viking = nullptr;
        // Difficulty 3 has five of the six colour and size pairs, so one colour lacks a ship of
        // one size. A Viking of that colour would leave the wrong size case without a target.
        for (Viking* v : w.Waiting()) {
            const FiordSize other = v->VikingSize == FiordSize::Big ? FiordSize::Small : FiordSize::Big;
            if (w.ShipOf(v->VikingColor, other)) viking = v;
        }
        ASSERT_NE(viking, nullptr);
        const Ship* target = nullptr;
        // Comparing each match with the wanted flag lets one loop find the right ship as well as
        // the two kinds of wrong one.
        for (const Ship* s : w.Ships())
            if ((s->ShipColor == viking->VikingColor) == c.sameColour &&
                (s->ShipSize == viking->VikingSize) == c.sameSize)
                target = s;
        ASSERT_NE(target, nullptr);
        w.DragTo(*viking, target->Position + c.offset);
        // The drop is decided by the time DragTo returns; the steps after it just play out the
        // movement.
        EXPECT_EQ(viking->IsSnap, c.boards);
        w.world.StepSeconds(1.2);
        if (c.boards) {
            EXPECT_EQ(fiordtest::FiordWorld::Local(*viking), target->Position) << "it jumps to the ship's middle";
            EXPECT_NEAR(viking->GetTransform().GetLocalScale().x, 0, 1e-4f) << "and shrinks away";
        } else {
            EXPECT_EQ(fiordtest::FiordWorld::Local(*viking), viking->GetStartPosition()) << "it goes back";
            EXPECT_NEAR(viking->GetTransform().GetLocalScale().x, 1, 1e-3f);
            EXPECT_EQ(viking->Skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
        }
        // A refused drop must stay silent, and a boarding must sound once.
        EXPECT_EQ(w.Started("right_answer"), c.boards ? 1u : 0u);
    }
}

TEST_F(Fiord, ALiftedVikingKicksItsLegsAndOneLetGoOnTheShoreWaitsThereAgain) {
    Open(1);
    Viking* viking = Waiting().front();
    const Vector2 start = viking->GetStartPosition();
    // Press, move and release are separate here, unlike in a drag helper, so that the animation
    // can be looked at while the Viking is still held.
    world.Press(Screen(start));
    world.StepFrames(1);
    auto entry = viking->Skeleton->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetAnimationName(), Viking::PickedAnimationName);
    EXPECT_TRUE(entry->GetLoop());
    world.Move(Screen(start + Vector2{0, 120}));
    world.StepFrames(1);
    // The release is 120 above the start place, and this must lie outside the reach of its own
    // ship, or it would board.
    world.Release(Screen(start + Vector2{0, 120}));
    world.StepSeconds(0.6);
    EXPECT_FALSE(viking->IsSnap);
    EXPECT_EQ(Local(*viking), start);
    entry = viking->Skeleton->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetAnimationName(), Viking::IdleAnimationName);
}

TEST_F(Fiord, TheSuccessSoundWaitsUntilTheVikingReachesItsShipAndThenItShrinksAsANewOneGrows) {
    Open(1);
    Viking* viking = Waiting().front();
    const Vector2 place = viking->GetStartPosition();
    // Boarded Vikings still count in AllVikings but not in Waiting. One boards and one is shown,
    // so the difference stays the same: with 12 Vikings and 3 places it would be 9 before and
    // after.
    const std::size_t hiddenBefore = AllVikings().size() - Waiting().size();
    Board(*viking);
    ASSERT_TRUE(viking->IsSnap);
    const auto aboard = viking->Skeleton->GetCurrent(0);
    ASSERT_TRUE(aboard);
    EXPECT_EQ(aboard->GetAnimationName(), Viking::AboardAnimationName) << "it jumps aboard";
    // The next one grows where it waited.
    const auto waiting = Waiting();
    const auto fresh = std::find_if(waiting.begin(), waiting.end(),
                                    [&](Viking* v) { return v->GetStartPosition() == place; });
    ASSERT_NE(fresh, waiting.end());
    EXPECT_EQ(AllVikings().size() - waiting.size(), hiddenBefore) << "one boarded, one more shown";
    // Measured before any further step: growing begins with the drop and does not wait for the
    // boarded Viking to arrive.
    EXPECT_LT((*fresh)->GetTransform().GetLocalScale().x, 0.3f);

    // The lifted scale is above 1, so the shrinking is measured against this value and not against
    // 1.
    const float carried = viking->GetTransform().GetLocalScale().x;
    // The steps bracket the arrival 0.2 s after the drop: 0.15 s is before it, 0.15 + 0.08 = 0.23
    // s just after it.
    world.StepSeconds(0.15);
    EXPECT_EQ(Started("right_answer"), 0u) << "not while it is on its way";
    EXPECT_GT(viking->GetTransform().GetLocalScale().x, 1) << "nor does it shrink yet: it is still lifted";
    world.StepSeconds(0.08);
    EXPECT_EQ(Started("right_answer"), 1u) << "at the ship, 0.2 s after the drop";
    EXPECT_EQ(Local(*viking), ShipOf(*viking)->Position);
    EXPECT_EQ(page->HintController->GetHintInterval(), page->HintController->HintRepeatTimeNext);
    // Now 0.35 s after the drop, midway through the shrinking; the next step reaches 0.6 s, when
    // it must be over.
    world.StepSeconds(0.12);
    const float mid = viking->GetTransform().GetLocalScale().x;
    EXPECT_GT(mid, 0.2f * carried);
    EXPECT_LT(mid, 0.8f * carried) << "shrinking";
    world.StepSeconds(0.25);
    EXPECT_NEAR(viking->GetTransform().GetLocalScale().x, 0, 1e-4f);
    EXPECT_NEAR((*fresh)->GetTransform().GetLocalScale().x, 1, 1e-3f);
}

TEST_F(Fiord, TheLastDropAsksForTheFinishAtOnceWhileThatVikingStillShrinks) {
    Open(1, 10);
    int boarded = 0;
    // Both conditions are needed: the shore can hold one Viking while others are still hidden, and
    // the total includes those aboard. With 12 Vikings the loop ends after 11 boardings.
    while (Waiting().size() > 1 || AllVikings().size() - boarded > 1) {
        const auto waiting = Waiting();
        ASSERT_FALSE(waiting.empty());
        Board(*waiting.front());
        ++boarded;
        world.StepSeconds(0.6);
        // Stops a loop that would otherwise run on if a boarding failed to count.
        ASSERT_LT(boarded, 12);
    }
    EXPECT_FALSE(world.LogContains("of fiord done"));
    Viking* last = Waiting().front();
    Board(*last);
    // No time is stepped between the drop and these checks, so the level is recorded and paid for
    // at once, even if the player leaves during the last animation.
    EXPECT_TRUE(world.LogContains("Level 10 of fiord done"));
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(10));
    EXPECT_EQ(Started("right_answer"), 11u) << "the last one has not even reached its ship";
    world.StepSeconds(0.35);
    EXPECT_EQ(Started("right_answer"), 12u);
    const float shrinking = last->GetTransform().GetLocalScale().x;
    EXPECT_GT(shrinking, 0.1f);
    EXPECT_LT(shrinking, 1.0f) << "it is still shrinking";
    // This makes 0.35 + 1.2 = 1.55 s since the drop, and the next step 2.35 s, one on each side of
    // the two seconds.
    world.StepSeconds(1.2);
    EXPECT_EQ(Nav().ActivePage(), page) << "the finish waits two seconds from the drop";
    world.StepSeconds(0.8);
    EXPECT_NE(Nav().ActivePage(), page);
}

TEST_F(Fiord, ThreeSecondsInTheHandCarriesAFrozenSeeThroughCopyOfTheFirstWaitingVikingToItsShip) {
    Open(2);
    // 2.7 s is short of the three seconds and 2.7 + 0.4 = 3.1 s is past them.
    world.StepSeconds(2.7);
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.4);
    auto* copy = dynamic_cast<Viking*>(page->HintController->HandHintObj.Get());
    ASSERT_NE(copy, nullptr);
    Viking* first = nullptr;
    // Walks Items in its own order, because the hint must pick the first one that is shown and not
    // aboard.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<Viking*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(KindOf(*copy), KindOf(*first));
    EXPECT_EQ(copy->Type, first->Type);
    EXPECT_EQ(copy->Skeleton->GetSkinName(), first->Skeleton->GetSkinName());
    EXPECT_FLOAT_EQ(copy->Skeleton->TimeScale, 0);
    EXPECT_FLOAT_EQ(copy->Skeleton->GetAlpha(), 0.75f);
    // The copy is a sibling of the items' container, not a child of it, and so stays out of the
    // set to be sorted.
    EXPECT_EQ(copy->GetTransform().GetParent(), page->ItemsContainer->GetParent());
    EXPECT_EQ(page->Items.end(), std::find(page->Items.begin(), page->Items.end(), engine::Ref<game::ItemBase>(copy)))
        << "the copy is not one of the Vikings to sort";
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, ShipOf(*first)->Position);
    // Where the hand lets go, the copy fades out and goes.
    engine::Ref<Viking> ref(copy);
    // The copy is held at alpha 0.75, so the first value at or below 0.7 marks the start of the
    // fade. The limit of 400 frames ends the wait if it never comes.
    for (int i = 0; i < 400 && ref && ref->Skeleton->GetAlpha() > 0.7f; ++i)
        world.StepFrames(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(Local(*ref), ShipOf(*first)->Position);
    world.StepSeconds(0.4);
    // The Ref turns empty when its object is destroyed, which a raw pointer could not show.
    EXPECT_FALSE(ref) << "faded and gone";
}

TEST_F(Fiord, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(1);
    Board(*Waiting().front());
    world.StepSeconds(0.6);
    // Refs and not pointers, since the objects are expected to be destroyed before they are looked
    // at again.
    std::vector<engine::Ref<Viking>> before;
    for (Viking* v : AllVikings())
        before.emplace_back(v);
    std::vector<engine::Ref<Ship>> shipsBefore(page->GetShips().begin(), page->GetShips().end());
    EXPECT_EQ(Started("sea_shore_ambience"), 1u);
    Nav().GoBack();
    world.StepSeconds(2);
    EXPECT_TRUE(page->Items.empty());
    EXPECT_TRUE(page->GetShips().empty());
    EXPECT_EQ(page->ShipsContainer->GetChildCount(), 0);
    // Another track has to play in between, so that the second visit must start the ambience anew.
    // Started counts over the whole test, hence 2 below.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open(3);
    EXPECT_EQ(Started("sea_shore_ambience"), 2u);
    for (const auto& v : before)
        EXPECT_FALSE(v) << "the Vikings of the last visit are gone";
    for (const auto& s : shipsBefore)
        EXPECT_FALSE(s) << "and so are its ships";
    // The full numbers of difficulty 3, with nothing left over from the 12 Vikings and 4 ships of
    // the first visit.
    EXPECT_EQ(AllVikings().size(), 20u);
    EXPECT_EQ(Ships().size(), 5u);
    for (const Viking* v : AllVikings())
        EXPECT_FALSE(v->IsSnap);
}

TEST_F(Fiord, AMissingTemplateStopsTheVikingsThereWithOneLineAndTheOnesMadeStillPlay) {
    // Without the big figure 3 of any colour, the third Viking of the first ship cannot be made.
    std::erase_if(page->VikingsTemplates, [](const engine::Ref<Viking>& t) {
        // The templates must go before Open, which is when the Vikings are made.
        return t->VikingSize == FiordSize::Big && t->Type == 3;
    });
    Open(1);
    EXPECT_TRUE(world.LogContains("no Viking template of size 1"));
    // Figures 1 and 2 are made and figure 3 fails, so making stops at 2 for the whole level, while
    // all four ships are still laid out.
    EXPECT_TRUE(world.LogContains("and figure 3; stopped at 2 Vikings"));
    ASSERT_EQ(AllVikings().size(), 2u);
    EXPECT_EQ(Waiting().size(), 2u);
    EXPECT_EQ(Ships().size(), 4u);
    // Just past the three seconds of the first hint, which must work with a level cut short.
    world.StepSeconds(3.1);
    EXPECT_TRUE(page->HintController->HandHintObj) << "the hint still shows the way";
}

} // namespace
