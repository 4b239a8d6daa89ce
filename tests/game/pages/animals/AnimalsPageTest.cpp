/*
 * Plays the animals page through simulated drags and checks what a player would see: who sits at
 * home, who waits, where a dropped animal ends up, and when the level finishes or a hint appears.
 * AnimalsWorld builds the real page, and its Open must come first, since it steps the clock until
 * animals wait and the markers have settled. A drop decides IsSnap at once, but the glide and the
 * growth of a replacement take time, so most position checks come after a step of about half a
 * second. Several tests rely on the time Open has already used.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/animals/AnimalsWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::Animal;
using game::AnimalsPage;

namespace {

// Each TEST_F gets a new world from this fixture. Tests that loop over cases build a further
// AnimalsWorld in every round, so that no round inherits placed animals or taken spots.
struct Animals : testing::Test, animalstest::AnimalsWorld {};

// A kind that does not occur gets no entry, so two results are equal just when they have the same
// kinds in the same numbers.
std::map<Animal::Type, int> KindsOf(const std::vector<engine::Ref<Animal>>& animals) {
    std::map<Animal::Type, int> kinds;
    for (const auto& a : animals) ++kinds[a->AnimalType];
    return kinds;
}

TEST_F(Animals, EveryDifficultySeatsOneMarkerOfEachKindAndPlacesTwelveOthers) {
    for (int difficulty : {1, 2, 3}) {
        SCOPED_TRACE(difficulty);
        animalstest::AnimalsWorld w;
        w.Open(difficulty);
        const auto& markers = w.page->GetMarkers();
        ASSERT_EQ(markers.size(), 3u);
        const Animal::Type kinds[] = {Animal::Type::Bird, Animal::Type::Rabbit, Animal::Type::Fish};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(markers[i]->AnimalType, kinds[i]);
            EXPECT_TRUE(markers[i]->IsSnap && markers[i]->GetShow());
            // The markers follow the order bird, rabbit, fish, and marker i belongs at
            // SnapItemsPositions[i]. These places are separate from the spots that GetPositions
            // returns for a kind.
            EXPECT_NEAR(Vector2::Distance(Local(*markers[i]), w.page->SnapItemsPositions[i]), 0,
                        0.01f);
            const auto entry = markers[i]->Skeleton->GetCurrent(0);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->GetAnimationName(), Animal::HomeAnimationName);
        }
        const auto& toPlace = w.page->GetEnableItems();
        EXPECT_EQ(toPlace.size(), AnimalsPage::ItemsCount);
        for (const auto& marker : markers)
            EXPECT_EQ(std::count(toPlace.begin(), toPlace.end(), marker), 0)
                << "a marker is never among the animals to place";
        // One waiting animal per start place, all of them among the twelve.
        const auto waiting = w.Waiting();
        ASSERT_EQ(waiting.size(), w.page->StartItemsPositions.size());
        std::set<std::pair<float, float>> places;
        for (const Animal* a : waiting) {
            // The const_cast is needed only to make a Ref for the search; the animal itself is not
            // changed.
            EXPECT_EQ(std::count(toPlace.begin(), toPlace.end(), engine::Ref<Animal>(const_cast<Animal*>(a))), 1);
            EXPECT_EQ(Local(*a), a->GetStartPosition());
            places.insert({a->GetStartPosition().x, a->GetStartPosition().y});
        }
        // The set drops duplicates, so equal sizes mean that no two waiting animals share a start
        // place.
        EXPECT_EQ(places.size(), waiting.size());
    }
}

TEST_F(Animals, TheMixOfKindsAmongTheTwelveChangesFromVisitToVisit) {
    std::set<std::map<Animal::Type, int>> mixes;
    for (int visit = 0; visit < 6; ++visit) {
        Open(1);
        const auto mix = KindsOf(page->GetEnableItems());
        int total = 0;
        for (const auto& [kind, n] : mix) {
            total += n;
            // Six templates of each kind, one of them the marker.
            EXPECT_LE(n, static_cast<int>(page->GetPositions(kind).size()));
        }
        // Twelve also shows that the three markers are not counted in the mix.
        EXPECT_EQ(total, 12);
        mixes.insert(mix);
        Nav().GoBack();
        // The page needs time to close and drop its items. Open stops stepping as soon as it finds
        // a waiting animal, so animals left from this visit would end its loop too early.
        world.StepSeconds(2);
    }
    // The draw is random, so this asks only that six visits do not all give the same mix.
    EXPECT_GT(mixes.size(), 1u) << "the twelve are drawn at random, not four of each";
}

TEST_F(Animals, AnAnimalGoesHomeWithinReachOfItsKindsSpotsOnlyAndTakesTheFirstFreeOne) {
    struct Case {
        const char* where;
        Vector2 offset; // from the home's outer corner spot, outwards
        bool toTheSide;
        bool accepted;
    };
    // Both limits are exclusive: an animal is taken at less than 300 units to the side and less
    // than 200 below, and refused at exactly 300 or 200.
    const Case cases[] = {
        {"299 to the side", {299, 0}, true, true},
        {"300 to the side", {300, 0}, true, false},
        {"199 below", {0, -199}, false, true},
        {"200 below", {0, -200}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        animalstest::AnimalsWorld w;
        w.Open(2);
        Animal* animal = w.Waiting().front();
        const auto& spots = w.Spots(*animal);
        // Outwards towards the middle of the screen, so the drop stays on screen.
        float meanX = 0;
        // The mean tells which side of the screen the home is on. With spots at x -900 and -700 it
        // is -800, so the edge becomes -700 and a 299 offset drops the animal at -401; a home on
        // the right is mirrored.
        for (const Vector2& s : spots) meanX += s.x / static_cast<float>(spots.size());
        Vector2 edge = spots.front();
        for (const Vector2& s : spots) {
            // A sideways case needs the spot nearest the middle, a downward case the lowest one.
            // Measured from an inner spot, the drop could still be within reach of a neighbour and
            // a refusal would not show.
            const bool further = c.toTheSide ? (meanX <= 0 ? s.x > edge.x : s.x < edge.x)
                                             : s.y < edge.y;
            if (further) edge = s;
        }
        const Vector2 offset{meanX <= 0 ? c.offset.x : -c.offset.x, c.offset.y};
        w.DragTo(*animal, edge + offset);
        // The decision is made on release, before the glide below has run.
        EXPECT_EQ(animal->IsSnap, c.accepted);
        w.world.StepSeconds(0.6);
        // The place of the drop does not choose the spot: an accepted animal glides to the first
        // one, even when it was let go beside another.
        const Vector2 expected = c.accepted ? spots.front() : animal->GetStartPosition();
        EXPECT_NEAR(Vector2::Distance(Local(*animal), expected), 0, 0.01f);
    }
}

TEST_F(Animals, OnAnotherKindsSpotAnAnimalGoesBackAndOnATakenSpotOfItsOwnItTakesTheNextFree) {
    Open(1);
    // Five wait and there are three kinds: two of them share a kind.
    Animal* first = nullptr;
    Animal* second = nullptr;
    // The check on first keeps the first pair found; without it, later matches would overwrite
    // both pointers.
    for (Animal* a : Waiting())
        for (Animal* b : Waiting())
            if (a != b && a->AnimalType == b->AnimalType && !first) {
                first = a;
                second = b;
            }
    ASSERT_TRUE(first && second);
    // Fish are sent to a bird spot and the other kinds to a fish spot, so the target is of another
    // kind whichever pair was found.
    const Animal::Type other =
        first->AnimalType == Animal::Type::Fish ? Animal::Type::Bird : Animal::Type::Fish;
    DragTo(*first, page->GetPositions(other)[3]);
    EXPECT_FALSE(first->IsSnap);
    world.StepSeconds(0.5);
    EXPECT_EQ(Local(*first), first->GetStartPosition());
    // Dragging raises the drawing order, so the animal must drop back to its resting depth once it
    // has returned.
    EXPECT_EQ(first->Skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);

    // Lifting resets the skeleton's own place; the animal still stands on its feet.
    const auto feet = [](const Animal& a) {
        // The height is taken relative to the animal, so values measured at a start place and at a
        // home spot can be compared.
        return a.Skeleton->GetTransform().GetPosition().y - a.GetTransform().GetPosition().y;
    };
    const float waitingFeet = feet(*first);
    EXPECT_LT(waitingFeet, -first->Size.y / 3) << "the skeleton stands below the animal's middle";

    const auto& spots = Spots(*first);
    SendHome(*first); // the hand's spot is the last; the first free one is the first
    world.StepSeconds(0.6);
    EXPECT_EQ(Local(*first), spots[0]);
    DragTo(*second, spots[0]); // taken: still its kind's home
    world.StepSeconds(0.6);
    EXPECT_TRUE(second->IsSnap);
    EXPECT_EQ(Local(*second), spots[1]);
    for (const Animal* a : {first, second}) {
        EXPECT_EQ(a->Skeleton->GetSortingOrder(), AnimalsPage::HomeDepth);
        EXPECT_FLOAT_EQ(a->Skeleton->TimeScale, 1);
        EXPECT_EQ(a->Skeleton->GetCurrent(0)->GetAnimationName(), Animal::HomeAnimationName);
        // A lift that lost the skeleton's offset would leave the animal floating at home, although
        // its own position is right.
        EXPECT_NEAR(feet(*a), waitingFeet, 0.01f);
    }
}

TEST_F(Animals, EachAnimalSentHomeIsReplacedAndTheLevelFinishesTwoSecondsAfterTheTwelfth) {
    Open(3, 6);
    std::map<Animal::Type, std::vector<Animal*>> home;
    std::size_t placed = 0;
    while (!Waiting().empty()) {
        Animal* animal = Waiting().front();
        const Vector2 place = animal->GetStartPosition();
        // This must be read before the drop, which may itself bring out the last hidden animal.
        // With five start places and twelve animals, the first seven drops bring a replacement and
        // the last five do not.
        const bool hiddenLeft = std::any_of(
            page->GetEnableItems().begin(), page->GetEnableItems().end(),
            [](const auto& a) { return !a->GetShow(); });
        EXPECT_FALSE(world.LogContains("of animals done"));
        SendHome(*animal);
        ++placed;
        home[animal->AnimalType].push_back(animal);
        if (hiddenLeft) {
            // The new animal grows where the one sent home waited.
            const auto waiting = Waiting();
            const auto fresh = std::find_if(waiting.begin(), waiting.end(), [&](Animal* a) {
                return a->GetStartPosition() == place;
            });
            ASSERT_NE(fresh, waiting.end());
            // Being this small right after the drop shows that the replacement has only begun to
            // grow; the next step lets it reach full size.
            EXPECT_LT((*fresh)->GetTransform().GetLocalScale().x, 0.3f);
            world.StepSeconds(0.6);
            EXPECT_NEAR((*fresh)->GetTransform().GetLocalScale().x, 1, 1e-3f);
        } else if (placed < 12) {
            // No time is stepped after the twelfth animal, so the checks after the loop see the
            // level logged as done on the drop itself, not at the end of the glide.
            world.StepSeconds(0.6);
        }
    }
    EXPECT_EQ(placed, 12u);
    EXPECT_TRUE(world.LogContains("Level 6 of animals done"));
    EXPECT_EQ(Started("right_answer"), 12u);
    for (auto& [kind, animals] : home)
        for (std::size_t i = 0; i < animals.size(); ++i) {
            SCOPED_TRACE(i);
            // Animals were added to the map in the order they were sent, so index i within a kind
            // is also the index of its spot.
            EXPECT_EQ(animals[i]->TargetPosition, page->GetPositions(kind)[i])
                << "the spots fill in order";
        }
    world.StepSeconds(0.6);
    for (const auto& marker : page->GetMarkers())
        EXPECT_EQ(marker->Skeleton->GetCurrent(0)->GetAnimationName(), Animal::CheerAnimationName)
            << "everyone at home cheers";
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(6));
    // With the 0.6 s above, this is 1.3 s after the last drop, still inside the two seconds. The
    // 1.5 s that follow make it 2.8 s, enough for the page to have closed.
    world.StepSeconds(0.7);
    EXPECT_EQ(Nav().ActivePage(), page) << "the animals stay for two seconds";
    world.StepSeconds(1.5);
    EXPECT_NE(Nav().ActivePage(), page);
}

TEST_F(Animals, ThreeSecondsInTheHandDragsAFrozenSeeThroughCopyOfTheFirstWaitingAnimalHome) {
    Open(1);
    world.StepSeconds(1.5); // 0.6 s went by while opening
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    // Now 0.6 + 1.5 + 1.2 = 3.3 s have passed, just beyond the three-second wait.
    world.StepSeconds(1.2);
    auto* ghost = dynamic_cast<Animal*>(page->HintController->HandHintObj.Get());
    ASSERT_NE(ghost, nullptr);
    Animal* first = nullptr;
    // The hint follows the order of Items, so the expected animal is found by the same order.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<Animal*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ghost->AnimalType, first->AnimalType);
    EXPECT_EQ(ghost->Skeleton->StartSkin, first->Skeleton->StartSkin);
    EXPECT_FLOAT_EQ(ghost->Skeleton->TimeScale, 0);
    EXPECT_FLOAT_EQ(ghost->Skeleton->GetAlpha(), AnimalsPage::HintAlpha);
    EXPECT_EQ(ghost->Skeleton->GetSortingOrder(), AnimalsPage::HintOrder);
    // The copy hangs beside the container of the real animals, not inside it.
    EXPECT_EQ(ghost->GetTransform().GetParent(), page->ItemsContainer->GetParent());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, Spots(*first).back());
    EXPECT_TRUE(std::find(page->Items.begin(), page->Items.end(),
                          engine::Ref<game::ItemBase>(ghost)) == page->Items.end())
        << "the copy is never an animal to place";
}

TEST_F(Animals, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(1);
    Animal* animal = Waiting().front();
    SendHome(*animal);
    world.StepSeconds(0.6);
    // These Refs are taken while the animals exist and test false once the animals are destroyed,
    // which is checked after the second opening.
    std::vector<engine::Ref<Animal>> before;
    for (Animal* a : AllAnimals()) before.emplace_back(a);
    EXPECT_EQ(Started("river_ambience"), 1u);
    Nav().GoBack();
    world.StepSeconds(2);
    EXPECT_TRUE(page->Items.empty());
    EXPECT_TRUE(page->GetEnableItems().empty());
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open(2);
    // Other music was started in between, so a second start shows that the page asks for its own
    // music on each opening.
    EXPECT_EQ(Started("river_ambience"), 2u);
    for (const auto& a : before) EXPECT_FALSE(a) << "the animals of the last visit are gone";
    EXPECT_EQ(page->GetEnableItems().size(), 12u);
    std::size_t atHome = 0;
    for (const Animal* a : AllAnimals()) atHome += a->IsSnap ? 1 : 0;
    EXPECT_EQ(atHome, 3u) << "only the new markers are at home";
    // The taken spots were cleared: the first animal home takes its kind's first spot again.
    Animal* next = Waiting().front();
    SendHome(*next);
    world.StepSeconds(0.6);
    EXPECT_EQ(Local(*next), Spots(*next).front());
}

} // namespace
