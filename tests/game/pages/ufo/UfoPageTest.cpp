/*
 * Plays the ufo page with simulated drags and stepped time, from the first wave through the
 * beam-in to the level's end, then the intro, the hint and a second visit. A test calls Open,
 * which returns once aliens are out, moves them with DragTo or SeatWave, and reads the outcome
 * from the aliens, the ships and the log. Started sounds serve as event counters: right_answer for
 * a seat taken, item_back for a return, ufo_pick for a beam-in. The checks hang on elapsed time,
 * so changing one step length can move a later check to the wrong side of a delay.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/CorvilloTasksManager.h"
#include "tests/game/pages/ufo/UfoWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::Alien;
using game::SpaceShip;

namespace {

// gtest builds a fresh fixture for each TEST_F, so no aliens, seats or sound counts carry over
// from one test to the next.
struct Ufo : testing::Test, ufotest::UfoWorld {};

// An eye count that no alien has gets no key at all, so comparing with a complete map also catches
// a missing or unexpected eye count.
std::map<int, int> ByEyes(const std::vector<Alien*>& aliens) {
    std::map<int, int> count;
    for (const Alien* a : aliens)
        ++count[a->EyesCount];
    return count;
}

// One world a case: only one world at a time serves its sounds.
TEST(UfoLevels, EachDifficultyBringsItsAliensInItsColoursWithThreePilotsOfThreeColours) {
    struct Case {
        int difficulty;
        std::size_t aliens, colours;
    };
    for (const Case c : {Case{1, 18, 3}, Case{2, 27, 4}, Case{3, 36, 5}}) {
        SCOPED_TRACE(c.difficulty);
        ufotest::UfoWorld w;
        w.Open(c.difficulty);
        const auto aliens = w.Aliens();
        // Pilots are counted as well: at difficulty 1, 3 pilots, 6 aliens of the first wave and 9
        // of the second make 18.
        ASSERT_EQ(aliens.size(), c.aliens);
        std::set<Alien::AlienColor> colours;
        for (const Alien* a : aliens)
            colours.insert(a->Color);
        EXPECT_EQ(colours.size(), c.colours);
        // The total splits evenly over the three eye counts: 18 gives 6 of each, 27 gives 9 and 36
        // gives 12.
        EXPECT_EQ(ByEyes(aliens), (std::map<int, int>{{1, c.aliens / 3}, {2, c.aliens / 3}, {3, c.aliens / 3}}));

        std::set<Alien::AlienColor> pilots;
        for (const auto& ship : w.page->SpaceShips) {
            // This has to stop the test on failure, because front() on an empty list below would
            // be undefined.
            ASSERT_EQ(ship->GetAliens().size(), 1u) << "ship " << ship->Number;
            const Alien* pilot = ship->GetAliens().front().Get();
            EXPECT_EQ(pilot->EyesCount, ship->Number);
            EXPECT_TRUE(pilot->IsSnap);
            // The pilot's local position is measured from its parent, so the seat comparison after
            // this only means something if that parent is the ship.
            EXPECT_EQ(pilot->GetTransform().GetParent(), &ship->GetTransform());
            EXPECT_EQ(w.Local(*pilot), ship->DefaultBoatPosition);
            pilots.insert(pilot->Color);
        }
        EXPECT_EQ(pilots.size(), 3u) << "three pilots of three colours";

        // The first wave: two of each eye count at the six first places.
        const auto open = w.OpenAliens();
        // OpenAliens leaves the pilots out because they are snapped already; otherwise each count
        // here would be 3.
        EXPECT_EQ(ByEyes(open), (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
        std::vector<Vector2> places;
        for (const Alien* a : open)
            places.push_back(a->GetStartPosition());
        std::vector<Vector2> expected = w.page->FirstAliensPositions;
        // Which alien stands at which place is left open. Sorting both lists by x, with y breaking
        // ties, makes the comparison one of contents and not of order.
        auto less = [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
        std::sort(places.begin(), places.end(), less);
        std::sort(expected.begin(), expected.end(), less);
        EXPECT_EQ(places, expected);
    }
}

// A ship takes aliens let go within 300 to its sides and 1000 above or below its centre.
TEST_F(Ufo, TheShipZoneIsStrictAt300SidewaysAnd1000Vertically) {
    Open(1);
    const SpaceShip& ship = *ShipFor(2);
    const Vector2 at = ship.GetPosition();
    struct Case {
        Vector2 offset;
        bool accepted;
    };
    // Both limits are exclusive: 299 to the side with 999 up still boards, while exactly 300 or
    // exactly 1000 on one axis is refused even when the other offset is 0.
    const Case cases[] = {
        {{299, 999}, true},  {{-299, -999}, true}, {{300, 0}, false},
        {{-300, 0}, false},  {{0, 1000}, false},   {{0, -1000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        EXPECT_EQ(ship.Check(at + c.offset, 2), c.accepted);
        // Asked at the same points, so the wrong eye count is refused even where the zone itself
        // accepts.
        EXPECT_FALSE(ship.Check(at + c.offset, 3)) << "another eye count never boards";
    }
}

TEST_F(Ufo, AnAlienDroppedOnAShipOfAnotherNumberGoesBackToItsPlace) {
    Open(1);
    Alien* alien = OpenAliens().front();
    // Picks a ship that exists but is never the alien's own: 1 gives 2, 2 gives 3 and 3 gives 1.
    const SpaceShip* other = ShipFor(alien->EyesCount % 3 + 1);
    DragTo(*alien, other->GetPosition());
    EXPECT_FALSE(alien->IsSnap);
    // Read straight after the release with no step between, while the return is still running; the
    // default depth is back only after the second stepped below.
    EXPECT_EQ(alien->Skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth) << "on its way back";
    world.StepSeconds(1);
    EXPECT_EQ(alien->GetTransform().GetParent(), page->ItemsContainer.Get());
    EXPECT_NEAR(Vector2::Distance(Local(*alien), alien->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(alien->Skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(alien->Skeleton->GetCurrent(0)->GetAnimationName(), "idle") << "waiting again";
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
    // The single taken position is the pilot's seat, so the refused alien has claimed none.
    EXPECT_EQ(other->GetTakenPositions().size(), 1u);
}

TEST_F(Ufo, ARightDropSeatsTheAlienInTheNextSeatAndItSitsTheRestOfTheWave) {
    Open(1);
    SpaceShip& ship = *ShipFor(3);
    std::vector<Alien*> threes;
    for (Alien* a : OpenAliens())
        if (a->EyesCount == 3) threes.push_back(a);
    // The first wave brings two aliens of each eye count, and these two are enough to fill ship 3,
    // as the check after the loop expects.
    ASSERT_EQ(threes.size(), 2u);
    for (std::size_t i = 0; i < threes.size(); ++i) {
        // The drop is off centre but inside the zone (120 is under 300, 500 under 1000), which
        // shows that the seat doesn't depend on where in the zone the alien is let go.
        DragTo(*threes[i], ship.GetPosition() + Vector2{120, -500});
        EXPECT_TRUE(threes[i]->IsSnap);
        EXPECT_EQ(threes[i]->GetTransform().GetParent(), &ship.GetTransform());
        EXPECT_EQ(threes[i]->Skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth)
            << "drawn above the others until it has landed";
        world.StepSeconds(0.6);
        // TargetPositions holds passenger seats only, so the first passenger gets index 0 although
        // the pilot is aboard already.
        EXPECT_NEAR(Vector2::Distance(Local(*threes[i]), ship.TargetPositions[i]), 0, 0.01f);
        EXPECT_EQ(threes[i]->Skeleton->GetSortingOrder(), SpaceShip::SeatDepth);
        EXPECT_NEAR(threes[i]->GetTransform().GetLocalScale().x, 1, 1e-3f);
        EXPECT_TRUE(threes[i]->AlienIdle->IsPlaying()) << "it bobs in its seat";
    }
    EXPECT_TRUE(ship.IsFull);
    EXPECT_EQ(Started("right_answer"), 2u);
    EXPECT_FALSE(ShipFor(1)->IsFull);
    EXPECT_EQ(Started("ufo_pick"), 0u) << "the other ships still have seats";
}

// Difficulty 1: the first wave (6), a beam-in 1 s after the last seat, the second wave (9),
// and the level's end 3 s after the last alien is seated.
TEST_F(Ufo, TheEasiestLevelIsSixThenNineAliensWithABeamInBetweenAndEndsThreeSecondsLater) {
    Open(1);
    // Taken once and kept, because OpenAliens shrinks with each alien seated and an index into a
    // fresh list would skip some.
    auto open = OpenAliens();
    ASSERT_EQ(open.size(), 6u);
    // Leaves the last alien for a separate drag, since the wait for the beam runs from the last
    // seat. Writing i + 1 < size() also avoids the unsigned wrap of size() - 1 on an empty list.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        DragTo(*open[i], ShipFor(open[i]->EyesCount)->GetPosition());
        world.StepSeconds(0.1);
    }
    DragTo(*open.back(), ShipFor(open.back()->EyesCount)->GetPosition());
    world.StepSeconds(0.95);
    EXPECT_EQ(Started("ufo_pick"), 0u) << "not yet";
    EXPECT_TRUE(OpenAliens().empty());
    // From the beam on, record when each alien aboard has shrunk away.
    std::map<const Alien*, double> gone;
    // Noted before the beam, because the ships' seats are cleared by it. Each inner list keeps the
    // ship's own order, pilot first, and the gap check below relies on that order.
    std::vector<std::vector<const Alien*>> aboard;
    for (const auto& ship : page->SpaceShips) {
        aboard.emplace_back();
        for (const auto& a : ship->GetAliens())
            aboard.back().push_back(a.Get());
    }
    // Stepped frame by frame, since one long step would show that the aliens are gone but not when
    // each one went.
    for (int frame = 0; frame < 60; ++frame) {
        world.StepFrames(1);
        const double now = world.Scene().GetTime().TimeSinceStart();
        for (const auto& ship : aboard)
            for (const Alien* a : ship)
                if (!gone.contains(a) && a->GetTransform().GetLocalScale().x < 1e-4f) gone[a] = now;
    }
    EXPECT_EQ(Started("ufo_pick"), 1u);
    for (const auto& ship : aboard) {
        ASSERT_EQ(ship.size(), 3u) << "the pilot goes in with its passengers";
        for (std::size_t i = 1; i < ship.size(); ++i) {
            ASSERT_TRUE(gone.contains(ship[i]) && gone.contains(ship[i - 1]));
            // Neighbours vanish 0.1 s apart. Each time is only known to the frame it was seen in,
            // so a difference of two can be off by about a frame, and the tolerance allows one and
            // a half.
            EXPECT_NEAR(gone[ship[i]] - gone[ship[i - 1]], 0.1, 1.5 * test::TestWorld::FrameTime);
        }
        for (const Alien* a : ship) {
            EXPECT_TRUE(a->IsSnap) << "beamed aliens stay seated";
            EXPECT_NEAR(Vector2::Distance(Local(*a), SpaceShip::BeamPoint), 0, 0.01f);
        }
    }
    for (const auto& ship : page->SpaceShips) {
        EXPECT_FALSE(ship->IsFull);
        // The pilot's seat is released too. That is why a ship takes two passengers in the first
        // wave (2 + 1 pilot) but three afterwards.
        EXPECT_TRUE(ship->GetTakenPositions().empty());
    }
    // The second wave: three of each eye count at the nine later places.
    const auto second = OpenAliens();
    EXPECT_EQ(ByEyes(second), (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}}));
    for (const Alien* a : second)
        EXPECT_NE(std::find(page->SecondAliensPositions.begin(), page->SecondAliensPositions.end(),
                            a->GetStartPosition()),
                  page->SecondAliensPositions.end());
    for (std::size_t i = 0; i + 1 < second.size(); ++i) {
        DragTo(*second[i], ShipFor(second[i]->EyesCount)->GetPosition());
        world.StepSeconds(0.1);
    }
    // One alien is still out, so its ship has 2 seats taken and the comparison, being true, adds
    // 1; the other two ships must have 3 by themselves.
    for (const auto& ship : page->SpaceShips)
        EXPECT_EQ(ship->GetTakenPositions().size() + (ship.Get() == ShipFor(second.back()->EyesCount)),
                  3u) << "from the second wave on, three passengers a ship";
    EXPECT_FALSE(world.LogContains("of ufo done"));
    DragTo(*second.back(), ShipFor(second.back()->EyesCount)->GetPosition());
    // Nothing is stepped between the release and these checks: log line, sound, coin and level
    // flag must all be there at once, not after the three-second stay.
    EXPECT_TRUE(world.LogContains("Level 11 of ufo done"));
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(11));
    world.StepSeconds(2.9);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays three seconds";
    EXPECT_EQ(Started("ufo_pick"), 2u) << "the last beam-in plays during the finish";
    // 2.9 + 0.2 = 3.1 s puts the clock just past the three seconds, so the page starts to leave
    // here.
    world.StepSeconds(0.2);
    world.StepSeconds(0.6); // the slide back
    EXPECT_NE(Nav().ActivePage(), page);
}

// While the ships still beam the last wave in, the new wave is out and the ships are full.
TEST_F(Ufo, AnAlienDroppedOnItsShipWhileItIsStillFullGoesBack) {
    Open(1);
    SeatWave();
    // SeatWave steps 0.1 s after its last drag, so this makes 1.1 s since the last seat: the beam,
    // due after 1 s, has only just begun.
    world.StepSeconds(1.0);
    ASSERT_EQ(Started("ufo_pick"), 1u);
    ASSERT_EQ(OpenAliens().size(), 9u);
    Alien* alien = OpenAliens().front();
    SpaceShip* ship = ShipFor(alien->EyesCount);
    ASSERT_TRUE(ship->IsFull);
    // A drag of 0.05 s instead of the usual 0.3 s gets the release in before the beam has emptied
    // the ship.
    DragTo(*alien, ship->GetPosition(), 0.05);
    EXPECT_FALSE(alien->IsSnap);
    world.StepSeconds(1);
    EXPECT_FALSE(ship->IsFull) << "emptied by the beam";
    EXPECT_NEAR(Vector2::Distance(Local(*alien), alien->GetStartPosition()), 0, 0.01f);
    DragTo(*alien, ship->GetPosition());
    EXPECT_TRUE(alien->IsSnap) << "now it may board";
}

TEST(UfoIntro, PlaysTwoSecondsInOnlyWithTheModuleTasksManager) {
    for (const bool module : {false, true}) {
        SCOPED_TRACE(module);
        ufotest::UfoWorld w;
        if (module) {
            auto manager = std::make_shared<game::CorvilloTasksManager>();
            manager->DifficultyLevel = 1;
            // Set before Open, so that the manager is already in place when the page is entered.
            w.page->SetTasksManager(manager);
        }
        w.Open(1);
        // 1.8 s and then 2.2 s after Open returns lie on either side of the two-second mark; the 3
        // s after that show that the intro isn't repeated.
        w.world.StepSeconds(1.8);
        EXPECT_EQ(w.Started("UFO_intro"), 0u);
        w.world.StepSeconds(0.4);
        EXPECT_EQ(w.Started("UFO_intro"), module ? 1u : 0u);
        w.world.StepSeconds(3);
        EXPECT_EQ(w.Started("UFO_intro"), module ? 1u : 0u);
    }
}

TEST_F(Ufo, ThreeSecondsInTheHandDragsAFrozenSeeThroughCopyOfTheFirstAlienToItsShip) {
    Open(2);
    const double opened = world.Scene().GetTime().TimeSinceStart();
    world.StepSeconds(2.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.2);
    // The cast gives null both for an empty hint and for one that isn't an Alien, so the assert
    // below covers both before anything is read from it.
    auto* ghost = dynamic_cast<Alien*>(page->HintController->HandHintObj.Get());
    ASSERT_NE(ghost, nullptr);
    const Alien* first = OpenAliens().front(); // the pick order's first alien on the moon
    EXPECT_EQ(ghost->Skeleton->GetSkinName(), first->Skeleton->GetSkinName());
    EXPECT_FLOAT_EQ(ghost->Skeleton->GetAlpha(), 0.75f);
    EXPECT_EQ(ghost->Skeleton->GetSortingOrder(), 50);
    EXPECT_EQ(ghost->Skeleton->TimeScale, 0);
    // The copy hangs beside the items' container and not inside it, under the same parent.
    EXPECT_EQ(ghost->GetTransform().GetParent(), page->ItemsContainer->GetParent());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, ShipFor(first->EyesCount)->GetPosition());
    // The hand lets go after its drag; the copy fades and goes.
    world.StepSeconds(3);
    EXPECT_FALSE(page->HintController->HandHintObj);
}

TEST_F(Ufo, WhenNoAlienIsOnTheMoonTheHintShowsNothing) {
    Open(1);
    SeatWave();
    ASSERT_TRUE(OpenAliens().empty());
    // Called directly instead of waiting for the three-second hint, because by then the beam would
    // have started and the next wave would be out.
    page->HintController->ShowHint();
    EXPECT_FALSE(page->HintController->HandHintObj);
    EXPECT_FALSE(page->HintController->DragHandHint->IsAnimating());
}

TEST_F(Ufo, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(2);
    SeatWave();
    world.StepSeconds(0.5); // left while the beam-in still waits
    // A Ref turns false once its object is destroyed, so it can be tested after the page is left,
    // where a raw pointer would dangle.
    std::vector<engine::Ref<Alien>> before;
    for (Alien* a : Aliens())
        before.emplace_back(a);
    Nav().GoBack();
    world.StepSeconds(2);
    ASSERT_NE(Nav().ActivePage(), page);
    EXPECT_TRUE(page->Items.empty());
    for (const auto& a : before)
        EXPECT_FALSE(a) << "the old aliens went with the page";
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open(2);
    EXPECT_EQ(Aliens().size(), 27u);
    for (const auto& ship : page->SpaceShips) {
        EXPECT_EQ(ship->GetAliens().size(), 1u) << "only the new pilot";
        EXPECT_EQ(ship->GetTakenPositions().size(), 1u);
        EXPECT_FALSE(ship->IsFull);
    }
    EXPECT_EQ(OpenAliens().size(), 6u);
    // The other music started in between matters: coming back has to start the ambience a second
    // time.
    EXPECT_EQ(Started("space_ambience"), 2u);
    world.StepSeconds(1);
    EXPECT_EQ(Started("ufo_pick"), 0u) << "the old wave's beam-in went with the page";
}

} // namespace
