/*
 * Plays the circus page in a simulated world and checks its rules from opening to the finished
 * level. The usual path is to open a difficulty, wait until props fly in, drop them on clowns and
 * step time, then read the state of props, clowns, waves, sounds and log. A level runs three waves
 * of one prop type each, and a wave can hold more props than there are start places, so placed
 * props are replaced until the wave runs out. Time moves only when a test steps or drags, so the
 * order of drops, steps and checks matters.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/circus/CircusWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using circustest::CircusItem;
using circustest::CircusPage;
using circustest::Clown;

namespace {

// GoogleTest builds a new fixture for each test, so no page state passes between tests. Tests that
// need a new world per case build a CircusWorld of their own inside the loop.
struct Circus : testing::Test, circustest::CircusWorld {};

// GetLevelItems gives wave types as plain integers, so a prop's type is cast to be compared with
// them.
int TypeOf(const CircusItem& prop) {
    return static_cast<int>(prop.Type);
}

// An empty reference counts as unlit and is not dereferenced.
std::size_t SpotlightsOn(const CircusPage& page) {
    return static_cast<std::size_t>(std::count_if(
        page.Spotlights.begin(), page.Spotlights.end(),
        [](const engine::Ref<engine::SceneObject>& s) { return s && s->IsActiveSelf(); }));
}

TEST_F(Circus, EachDifficultyHasItsClownsSpotlightsAndPropsTwoOfEachColourAWave) {
    struct Case {
        int difficulty;
        std::size_t clowns, spotlights, props;
    };
    // Props are three waves times two per clown: 2 clowns give 3 x 2 x 2 = 12, 3 give 18 and 4
    // give 24. Spotlights stop at three, so the fourth clown adds none.
    for (const Case c : {Case{1, 2, 2, 12}, Case{2, 3, 3, 18}, Case{3, 4, 3, 24}}) {
        SCOPED_TRACE(c.difficulty);
        circustest::CircusWorld w;
        w.Open(c.difficulty);
        const auto& clowns = w.page->GetClowns();
        ASSERT_EQ(clowns.size(), c.clowns);
        std::set<CircusPage::Color> colors;
        for (const auto& clown : clowns)
            colors.insert(clown->Color);
        EXPECT_EQ(colors.size(), c.clowns) << "no clown colour repeats";
        EXPECT_EQ(SpotlightsOn(*w.page), c.spotlights);
        // Together with the count above, this proves that the lit ones are exactly the first: with
        // two lit, they are numbers 0 and 1.
        for (std::size_t i = 0; i < c.spotlights; ++i)
            EXPECT_TRUE(w.page->Spotlights[i]->IsActiveSelf()) << "the first ones are lit";

        const auto props = w.Props();
        ASSERT_EQ(props.size(), c.props);
        // Every wave's type brings two props of each clown's colour.
        std::map<int, std::map<CircusPage::Color, int>> byType;
        for (const CircusItem* prop : props)
            ++byType[TypeOf(*prop)][prop->Color];
        const std::vector<int>& waves = w.page->GetLevelItems();
        ASSERT_EQ(waves.size(), 3u);
        // Has to come before the loop below, where operator[] would add an empty entry for a
        // missing type and change the size.
        EXPECT_EQ(byType.size(), 3u);
        for (int type : waves)
            for (CircusPage::Color color : colors)
                EXPECT_EQ(byType[type][color], 2) << "type " << type;
        // Each clown gets one of each type for each hand or side, so none two share a place.
        std::set<std::tuple<int, int, int>> places;
        // insert reports false for a repeated combination. As each type and colour has two props,
        // this forces the two onto different sides.
        for (const CircusItem* prop : props)
            EXPECT_TRUE(places.insert({TypeOf(*prop), static_cast<int>(prop->Color),
                                       static_cast<int>(prop->Syde)}).second);
    }
}

TEST_F(Circus, EveryVisitHasBallsAndCakesAndBalloonsOrUmbrellasInAChangingOrder) {
    std::set<std::vector<int>> orders;
    std::set<int> thirds;
    for (int visit = 0; visit < 12; ++visit) {
        SCOPED_TRACE(visit);
        Open(1 + visit % 3);
        // A copy, so that it can be sorted below. The order as played is stored first, since
        // sorting would make every order look alike.
        std::vector<int> waves = page->GetLevelItems();
        orders.insert(waves);
        std::sort(waves.begin(), waves.end());
        ASSERT_EQ(waves.size(), 3u);
        EXPECT_EQ(waves[0], 1) << "balls";
        EXPECT_EQ(waves[1], 2) << "cakes";
        EXPECT_TRUE(waves[2] == 3 || waves[2] == 4) << "balloons or umbrellas, never both";
        thirds.insert(waves[2]);
        // Ends the visit, so that the next Open deals a new set of waves.
        Leave();
    }
    EXPECT_GT(orders.size(), 1u) << "the wave order varies";
    EXPECT_EQ(thirds.size(), 2u) << "both balloons and umbrellas come up";
}

// The zone is strict: 200 sideways and 250 up and down from the clown's place.
TEST_F(Circus, AClownTakesItsColourWithin200SidewaysAnd250UpOrDown) {
    struct Case {
        Vector2 offset;
        bool accepted;
    };
    // Pairs lie just inside and exactly on each limit, so 199 is taken and 200 is not. The last
    // two rows are near the limit on both axes at once, which shows that the zone is a rectangle:
    // an ellipse of the same reach would refuse (199, 249).
    const Case cases[] = {
        {{-199, 0}, true}, {{-200, 0}, false}, {{199, 0}, true},   {{200, 0}, false},
        {{0, 249}, true},  {{0, 250}, false},  {{0, -249}, true},  {{0, -250}, false},
        {{199, 249}, true}, {{-199, -249}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        circustest::CircusWorld w;
        w.Open(2);
        ASSERT_TRUE(w.WaitForProps(4));
        CircusItem* prop = w.Waiting().front();
        const Clown* clown = w.ClownOf(prop->Color);
        w.DragTo(*prop, clown->Position + c.offset);
        // Read before any more time passes: whether the prop is taken is decided at the drop, and
        // the second that follows is for its movement.
        EXPECT_EQ(prop->IsSnap, c.accepted);
        w.world.StepSeconds(1);
        if (c.accepted) {
            EXPECT_NE(prop->GetTransform().GetParent(), w.page->ItemsContainer.Get()) << "the clown has it";
        } else {
            // A refused prop was never handed to a clown, so it keeps its parent and ends on its
            // own start place.
            EXPECT_EQ(prop->GetTransform().GetParent(), w.page->ItemsContainer.Get());
            EXPECT_NEAR(Vector2::Distance(Local(*prop), prop->GetStartPosition()), 0, 0.01f);
        }
    }
}

TEST_F(Circus, APropOfAnotherColourOnAClownGoesBackAndReturnsToTheDefaultDepth) {
    Open(1);
    ASSERT_TRUE(WaitForProps(page->EasyStartPositions.size()));
    CircusItem* prop = Waiting().front();
    const Clown* other = ClownNotOf(prop->Color);
    ASSERT_NE(other, nullptr);
    DragTo(*prop, other->Position);
    EXPECT_FALSE(prop->IsSnap);
    EXPECT_EQ(prop->View->GetDepth(), game::ItemBase::ActiveDepth) << "still on its way back";
    // Long enough for the way back to end. The default depth is restored only then, so checking it
    // straight after the drop would fail.
    world.StepSeconds(1);
    EXPECT_EQ(prop->GetTransform().GetParent(), page->ItemsContainer.Get());
    EXPECT_NEAR(Vector2::Distance(Local(*prop), prop->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(prop->View->GetDepth(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
}

TEST_F(Circus, APlacedPropTakesItsPoseInTheHandOfItsSideOrOnTheBody) {
    Open(3);
    // Each wave is another prop type, so three rounds cover both the props held in a hand and
    // those worn on the body, as far as the level brings them.
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(WaitForProps(page->HardStartPositions.size()));
        CircusItem* prop = Waiting().front();
        Clown* clown = ClownOf(prop->Color);
        Give(*prop);
        EXPECT_EQ(prop->View->GetDepth(), game::ItemBase::ActiveDepth) << "above all while it glides";
        world.StepSeconds(0.7);
        // A prop that is not a hand item hangs on the clown itself, whatever its side. The side
        // picks the hand only for hand items.
        engine::Transform* holder = !prop->IsHandItem ? &clown->GetTransform()
                                    : prop->Syde == CircusItem::ItemSide::Left ? clown->LeftHand.Get()
                                                                               : clown->RightHand.Get();
        EXPECT_EQ(prop->GetTransform().GetParent(), holder);
        // Local is measured from the new parent, so the target position is an offset from the hand
        // or body and not a point on the page.
        EXPECT_NEAR(Vector2::Distance(Local(*prop), prop->TargetPosition), 0, 0.01f);
        EXPECT_EQ(prop->View->GetDepth(), prop->TargetDepth);
        EXPECT_FLOAT_EQ(prop->GetTransform().GetLocalEulerAngles().z, static_cast<float>(prop->RotationZ));
        EXPECT_NEAR(prop->GetTransform().GetLocalScale().x, prop->TargetScale.x, 1e-3f);
        EXPECT_NEAR(prop->GetTransform().GetLocalScale().y, prop->TargetScale.y, 1e-3f);
        // The clown hops with joy and then sways again.
        EXPECT_EQ(clown->Skeleton->GetCurrent(0)->GetAnimationName(), Clown::IdleAnimation);
        // Places what is left of this wave, so that the next round starts with the next type.
        PlaceWave();
    }
}

TEST_F(Circus, APlacedPropIsReplacedGrowingInItsPlaceUntilTheWaveIsUsedUpThenTheNextComesASecondLater) {
    Open(1); // two start places for a wave of four
    const std::size_t places = page->EasyStartPositions.size();
    // Also guards the loop below: 4 - places is unsigned and would wrap to a huge count if there
    // were more than four places. With two places it runs twice.
    ASSERT_LT(places, 4u);
    ASSERT_TRUE(WaitForProps(places));
    const int type = page->GetLevelItems()[0];
    // Each prop given while the wave has props left brings one into its place, growing.
    for (std::size_t given = 0; given < 4 - places; ++given) {
        SCOPED_TRACE(given);
        CircusItem* prop = Waiting().front();
        const Vector2 place = prop->GetStartPosition();
        Give(*prop);
        // Two frames are enough for the replacement to appear but not to grow, so its small scale
        // can still be seen.
        world.StepFrames(2);
        const auto open = Waiting();
        ASSERT_EQ(open.size(), places);
        CircusItem* replacement = nullptr;
        // The replacement is found by its start place, since its position in the waiting list is
        // not assumed.
        for (CircusItem* p : open)
            if (p->GetStartPosition() == place) replacement = p;
        ASSERT_NE(replacement, nullptr) << "in the emptied place";
        EXPECT_EQ(TypeOf(*replacement), type);
        EXPECT_NEAR(Vector2::Distance(Local(*replacement), place), 0, 0.01f);
        EXPECT_LT(replacement->GetTransform().GetLocalScale().x, 0.5f) << "it grows from nothing";
        world.StepSeconds(0.6);
        EXPECT_NEAR(replacement->GetTransform().GetLocalScale().x, 1, 1e-3f);
        EXPECT_EQ(page->GetCurrentWave(), 0);
    }
    // The wave is used up: nothing replaces the last ones, and it ends with its last prop.
    while (Waiting().size() > 1) {
        // With no spare props left, each one given must lower the count by one and leave the wave
        // number alone.
        const std::size_t before = Waiting().size();
        Give(*Waiting().front());
        world.StepSeconds(0.2);
        EXPECT_EQ(Waiting().size(), before - 1);
        EXPECT_EQ(page->GetCurrentWave(), 0);
    }
    const std::size_t before = Started("item_in");
    Give(*Waiting().front()); // the drop is in the drag's last frame
    EXPECT_EQ(page->GetCurrentWave(), 1);
    // The two steps bracket the one second pause: nothing at 0.95 and one prop at 1.05. The second
    // prop is due a fifth of a second after the first, so exactly one is out.
    world.StepSeconds(0.95);
    EXPECT_TRUE(Waiting().empty()) << "nothing yet";
    EXPECT_EQ(Started("item_in"), before);
    world.StepSeconds(0.1);
    ASSERT_EQ(Waiting().size(), 1u) << "the first prop of the next wave is out";
    EXPECT_EQ(Started("item_in"), before + 1);
    EXPECT_EQ(TypeOf(*Waiting().front()), page->GetLevelItems()[1]);
}

TEST_F(Circus, AWaveFliesInOnePropAFifthOfASecondApartInReverseOrderOfTheStartPlaces) {
    Open(2);
    std::vector<Vector2> order;
    std::vector<double> times;
    std::set<const CircusItem*> seen;
    // The frame limit ends the loop if props stop coming, and the size check below then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 300 && order.size() < 4; ++frame) {
        world.StepFrames(1);
        for (const CircusItem* prop : Waiting())
            if (seen.insert(prop).second) {
                // Recorded in the first frame a prop is seen, using its start place, because the
                // prop itself is still flying.
                order.push_back(prop->GetStartPosition());
                times.push_back(world.Scene().GetTime().TimeSinceStart());
            }
    }
    std::vector<Vector2> expected = page->MediumStartPositions;
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(order, expected);
    ASSERT_EQ(times.size(), 4u);
    // Arrivals are seen only once a frame, so a gap can read about one frame longer or shorter
    // than 0.2 seconds. The tolerance of one and a half frames allows for that.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.2, 1.5 * test::TestWorld::FrameTime);
    EXPECT_EQ(Started("item_in"), 4u);
}

// A prop given while its wave still flies in is replaced by a spare prop of the wave, not by
// one still on its way to its own place.
TEST_F(Circus, AQuickDropDuringTheFlightLeavesTheFlyingPropsTheirPlaces) {
    for (int visit = 0; visit < 6; ++visit) {
        SCOPED_TRACE(visit);
        Open(3); // six places for a wave of eight
        CircusItem* first = nullptr;
        for (int i = 0; i < 600 && !first; ++i) {
            world.StepFrames(1);
            // Waiting also lists props still in flight, so the distance to the start place tells
            // which one has landed.
            for (CircusItem* prop : Waiting())
                if (Vector2::Distance(Local(*prop), prop->GetStartPosition()) < 0.01f) first = prop;
        }
        ASSERT_NE(first, nullptr);
        ASSERT_LT(Waiting().size(), 6u) << "the wave is still flying in";
        // A short drag, so that the drop happens while other props are still on their way.
        world.Drag(Screen(first->GetStartPosition()), Screen(ClownOf(first->Color)->Position), 0.1);
        ASSERT_TRUE(first->IsSnap);
        world.StepSeconds(1.5);
        const auto open = Waiting();
        ASSERT_EQ(open.size(), 6u);
        std::set<std::pair<float, float>> places;
        // Positions go into a set, so two props on one spot would collapse into one entry and
        // leave another start place without a match. The comparison is exact, so landed props must
        // sit precisely on their places.
        for (const CircusItem* prop : open)
            places.insert({Local(*prop).x, Local(*prop).y});
        for (const Vector2& p : page->HardStartPositions)
            EXPECT_EQ(places.count({p.x, p.y}), 1u) << "every start place holds one prop";
        Leave();
    }
}

TEST_F(Circus, ALeftUmbrellaIsMirroredWhileItGrowsIntoPlaceAndARightOneIsNot) {
    // Visit until a level brings umbrellas.
    for (int visit = 0; visit < 20; ++visit) {
        Open(1);
        const auto& waves = page->GetLevelItems();
        // Leaves the loop with the page still open, so the level with umbrellas is the one played
        // below.
        if (std::find(waves.begin(), waves.end(), 4) != waves.end()) break;
        Leave();
    }
    const auto& waves = page->GetLevelItems();
    ASSERT_NE(std::find(waves.begin(), waves.end(), 4), waves.end());
    // Plays whole waves until the umbrella wave is current. The check above makes sure there is
    // one, so the index stays within the level.
    while (page->GetLevelItems()[static_cast<std::size_t>(page->GetCurrentWave())] != 4) {
        ASSERT_TRUE(WaitForProps(page->EasyStartPositions.size()));
        PlaceWave();
    }
    ASSERT_TRUE(WaitForProps(page->EasyStartPositions.size()));
    for (const auto side : {CircusItem::ItemSide::Left, CircusItem::ItemSide::Right}) {
        SCOPED_TRACE(static_cast<int>(side));
        CircusItem* umbrella = nullptr;
        // Two clowns give two left and two right umbrellas, with two waiting at a time. If both
        // waiting are right ones, giving one must bring a left one, so a right one remains for the
        // second round.
        for (int tries = 0; tries < 20 && !umbrella; ++tries) {
            for (CircusItem* prop : Waiting())
                if (prop->Syde == side) umbrella = prop;
            if (!umbrella) {
                // Give another one to bring its replacement.
                Give(*Waiting().front());
                world.StepSeconds(0.7);
            }
        }
        ASSERT_NE(umbrella, nullptr);
        Give(*umbrella);
        const bool mirrored = side == CircusItem::ItemSide::Left;
        // The sign is checked in every frame from the drop on, because a flip during the growth
        // would not show in the final scale. Height must stay positive, so only the width is
        // mirrored.
        for (int frame = 0; frame < 36; ++frame) {
            const engine::Vector3 scale = umbrella->GetTransform().GetLocalScale();
            EXPECT_EQ(scale.x < 0, mirrored) << "frame " << frame << ", scale " << scale.x;
            EXPECT_GT(scale.y, 0);
            world.StepFrames(1);
        }
        world.StepSeconds(0.2);
        EXPECT_NEAR(umbrella->GetTransform().GetLocalScale().x, umbrella->TargetScale.x, 1e-3f);
        EXPECT_EQ(umbrella->TargetScale.x < 0, mirrored) << "and stays the mirror image";
        // Gives the replacement time to arrive before the other side is looked for.
        world.StepSeconds(0.5);
    }
}

TEST_F(Circus, TheLevelFinishesTwoSecondsAfterTheLastPropOfTheThirdWaveAndTheClownsCheer) {
    Open(1, 7);
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(WaitForProps(page->EasyStartPositions.size())) << wave;
        // Checked before each wave is placed, so the level cannot count as done after only one or
        // two waves.
        EXPECT_FALSE(world.LogContains("of circus done"));
        PlaceWave();
    }
    EXPECT_TRUE(world.LogContains("Level 7 of circus done"));
    // Three waves of four props, one sound for each correct drop.
    EXPECT_EQ(Started("right_answer"), 12u);
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(7));
    for (const auto& clown : page->GetClowns())
        EXPECT_EQ(clown->Skeleton->GetCurrent(0)->GetAnimationName(), Clown::CheerAnimation);
}

TEST_F(Circus, FiveSecondsInTheHandDragsACopyOfTheFirstWaitingPropToItsClown) {
    Open(2);
    const double opened = world.Scene().GetTime().TimeSinceStart();
    // Brackets the five seconds: no hint at 4.9 and a hint at 5.1. Time already passed since
    // opening is taken off the wait.
    world.StepSeconds(4.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before five seconds";
    world.StepSeconds(0.2);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    const CircusItem* first = nullptr;
    // Walks the page's own item order, as the hint must pick the first prop in it that is shown
    // and not yet placed.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<const CircusItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    // The ghost is a separate object, so it is matched to the prop by its sprite and not by
    // identity.
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, ClownOf(first->Color)->Position);
}

TEST_F(Circus, APageLeftMidGameOpensAgainWithANewSetAndItsMusic) {
    Open(3);
    ASSERT_TRUE(WaitForProps(6));
    // Leaves one prop in a clown's keeping, so that closing the page has to clear props outside
    // the items container too.
    Give(*Waiting().front());
    world.StepSeconds(0.7);
    // Taken as a base count, so the check after reopening sees just the one new start.
    const std::size_t music = Started("circus_ambience");
    EXPECT_GE(music, 1u);
    Leave();
    EXPECT_EQ(page->ClownsContainer->GetChildCount(), 0) << "the clowns go with the props they hold";
    EXPECT_TRUE(page->Items.empty());
    EXPECT_EQ(SpotlightsOn(*page), 0u);
    // Another track has to be playing, or the later check of the track's name would pass even if
    // the page had not started its music.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does

    Open(1);
    EXPECT_EQ(Started("circus_ambience"), music + 1) << "its music starts again";
    EXPECT_EQ(app->AppMediaPlayer->GetBackgroundMusicName(), "circus_ambience");
    EXPECT_EQ(page->GetClowns().size(), 2u);
    EXPECT_EQ(page->ClownsContainer->GetChildCount(), 2);
    EXPECT_EQ(SpotlightsOn(*page), 2u);
    EXPECT_EQ(page->GetCurrentWave(), 0);
    const auto props = Props();
    ASSERT_EQ(props.size(), 12u);
    // None may be placed or held by a clown, which shows that nothing of the first visit is left
    // in the new set.
    for (const CircusItem* prop : props) {
        EXPECT_FALSE(prop->IsSnap);
        EXPECT_EQ(prop->GetTransform().GetParent(), page->ItemsContainer.Get());
    }
    ASSERT_TRUE(WaitForProps(page->EasyStartPositions.size()));
    EXPECT_FALSE(world.LogContains("[error]"));
}

TEST_F(Circus, TheRideRunsInFrontOfTheClownsFeetWithinWhatEveryScreenShows) {
    Open(3);
    world.StepFrames(2);
    // Starts far above any pose, so the first clown's value replaces it and the loop ends with the
    // lowest feet.
    float feet = 1e9f;
    for (const auto& clown : page->GetClowns()) {
        engine::Rect pose;
        ASSERT_TRUE(clown->Skeleton->TryGetPoseBounds(pose));
        // The pose bounds are relative to the clown, so its place is added. With y pointing up,
        // pose.y is the lower edge.
        feet = std::min(feet, clown->Position.y + pose.y);
    }
    // An ASSERT, because the lines below read the value and need it to be set.
    ASSERT_TRUE(page->RideGroundY.has_value());
    EXPECT_LT(*page->RideGroundY, feet);
    EXPECT_GT(*page->RideGroundY, -576.0f) << "the widest screens show down to -576";
}

} // namespace
