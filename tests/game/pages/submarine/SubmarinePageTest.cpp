/*
 * Plays the submarine page with simulated drags and clock steps, from the dealing of the shapes to
 * the dive that ends the level. A shape dropped near the hole of its kind slides in and makes room
 * for a hidden one; the last shape starts the screw, then the dive, then the level's reward. The
 * tests follow that chain by stepping the clock to just before and just after each expected
 * moment. Others leave the page midway and open it again, to show that nothing of the old visit
 * stays behind.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/submarine/SubmarineWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::submarine::Shape;
using game::submarine::Submarine;
using game::submarine::SubmarinePage;
using Type = game::submarine::SubmarinePage::ShapeType;

namespace {

struct SubmarineTest : testing::Test, submarinetest::SubmarineWorld {};

// One world at a time: the asset file system is one per process.
TEST(SubmarineCases, EachDifficultyShowsItsHoleSetAndDealsItsShapesFromItsTemplates) {
    struct Case {
        int difficulty;
        std::size_t holes, shapes, shown;
        std::vector<int> dealt; // the kinds in creation order: the template list, cycled
    };
    // Sixteen shapes are dealt from eight medium kinds by going through the list twice; with
    // twelve hard kinds the list runs once and then starts over with 0, 1, 2, 3. The easy level
    // deals its six kinds once.
    const std::vector<int> easy{0, 1, 2, 3, 4, 5}, medium{0, 4, 5, 3, 6, 10, 11, 9};
    std::vector<int> hard{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3};
    std::vector<int> medium16 = medium;
    medium16.insert(medium16.end(), medium.begin(), medium.end());
    for (const Case& c : {Case{1, 6, 6, 6, easy}, Case{2, 8, 16, 6, medium16}, Case{3, 12, 16, 8, hard}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
        submarinetest::SubmarineWorld w;
        w.Open(c.difficulty);
        EXPECT_EQ(w.world.LogCount(engine::LogLevel::Error), 0u);
        const auto& holes = w.TheSubmarine().GetCurrentShapes();
        ASSERT_EQ(holes.size(), c.holes);
        // The three hole sets exist at the same time, and the difficulty less one picks the
        // visible set: difficulty 2 shows set 1.
        for (std::size_t set = 0; set < 3; ++set)
            EXPECT_EQ(w.TheSubmarine().ShapesLevels[set]->IsActiveInHierarchy(),
                      set == static_cast<std::size_t>(c.difficulty - 1))
                << "only this level's holes show";
        std::set<int> holeKinds;
        for (const auto& h : holes) {
            // insert reports false in second when the kind is already in the set, so a doubled
            // hole fails here. With two holes of a kind, the right target for a shape would be
            // ambiguous.
            EXPECT_TRUE(holeKinds.insert(static_cast<int>(h->Shape)).second) << "one hole per kind";
            EXPECT_EQ(h->View->GetSpriteName(), "submarine_hole_" + std::to_string(static_cast<int>(h->Shape)));
        }
        // Nothing is shuffled before the first drop: the items are still in creation order.
        std::vector<int> kinds;
        for (const Shape* s : w.Shapes()) {
            kinds.push_back(static_cast<int>(s->ShapeType));
            EXPECT_TRUE(holeKinds.count(kinds.back())) << "every shape has its hole";
            EXPECT_EQ(s->View->GetSpriteName(), "submarine_shape_" + std::to_string(kinds.back()));
        }
        EXPECT_EQ(kinds, c.dealt);
        const auto loose = w.Loose();
        ASSERT_EQ(loose.size(), c.shown) << "one shape per place";
        // Easy and medium share one list of six places, while hard has its own eight. These are
        // the numbers of shapes shown above.
        const auto& places = c.difficulty == 3 ? w.page->HardShapesPositions : w.page->EasyShapesPositions;
        for (std::size_t i = 0; i < loose.size(); ++i) {
            // Compares the pointers, not the kinds, since two shapes of the same kind would look
            // alike.
            EXPECT_EQ(loose[i], w.Shapes()[i]) << "the first shapes out are the first made";
            EXPECT_EQ(loose[i]->GetStartPosition(), places[i]);
        }
    }
}

TEST_F(SubmarineTest, ASmallShapeOnTheBigHoleOfItsKindGoesBackAndTheSmallHoleTakesIt) {
    Open(2);
    world.StepSeconds(0.5);
    Shape* small = LooseOf(Type::SmallCircle);
    ASSERT_NE(small, nullptr);
    // Same form, different size: the match is on the exact kind, so the middle of the larger hole
    // is no better than a miss.
    DragTo(*small, HoleOf(Type::BigCircle));
    EXPECT_FALSE(small->IsSnap);
    // Set at the release, while the shape is still on its way; the position is checked after the
    // step, when the glide has ended.
    EXPECT_TRUE(small->MovingBack);
    world.StepSeconds(0.6);
    EXPECT_NEAR(Vector2::Distance(Local(*small), small->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(small->View->GetDepth(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
    // And the other way round: a big square does not go into the small square's hole.
    Shape* big = LooseOf(Type::BigSquare);
    ASSERT_NE(big, nullptr);
    DragTo(*big, HoleOf(Type::SmallSquare));
    EXPECT_FALSE(big->IsSnap);
    world.StepSeconds(0.6);
    // Uses the shape that was refused before, which shows that going back leaves it free to be
    // dragged again.
    DragTo(*small, HoleOf(Type::SmallCircle));
    EXPECT_TRUE(small->IsSnap) << "its own hole takes it";
}

TEST(SubmarineCases, AShapeGoesInWithin200UpOrDownAnd230Sideways) {
    struct Case {
        Vector2 offset;
        bool accepted;
    };
    // Both limits are strict: 199 is in and 200 is out, 229 is in and 230 is out. The reach is a
    // rectangle and not a circle, since the corner (229, 199) is taken at a distance of about 303,
    // while (0, 200) is refused.
    const Case cases[] = {
        {{0, 199}, true},  {{0, -199}, true}, {{0, 200}, false}, {{0, -200}, false},
        {{229, 0}, true},  {{-229, 0}, true}, {{230, 0}, false}, {{-230, 0}, false},
        {{229, 199}, true}, {{-229, -199}, true},
    };
    // The easy set: every hole's nearest neighbours of another kind are near enough that a
    // shape off its own hole might still fall on one, so the result shows the own-hole rule.
    submarinetest::SubmarineWorld w;
    w.Open(1);
    w.world.StepSeconds(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        // Looked up again for each case, because an accepted shape is used up and the reopened
        // page deals new ones.
        Shape* shape = w.LooseOf(Type::BigCircle);
        ASSERT_NE(shape, nullptr);
        const Vector2 hole = w.HoleOf(Type::BigCircle);
        w.DragTo(*shape, hole + c.offset);
        EXPECT_EQ(shape->IsSnap, c.accepted);
        if (c.accepted) {
            w.world.StepSeconds(0.3);
            EXPECT_NEAR(Vector2::Distance(w.Local(*shape), hole), 0, 0.01f) << "it slid into the hole's centre";
            // Put it back out for the next case: a fresh page with a fresh big circle.
            w.Nav().GoBack();
            // Gives the page time to close before it is opened again, so the next case finds newly
            // dealt shapes.
            w.world.StepSeconds(1);
            w.Open(1);
            w.world.StepSeconds(0.5);
        } else {
            // Lets the shape get home before the next case, whose drag begins at its starting
            // place.
            w.world.StepSeconds(0.6);
            EXPECT_NEAR(Vector2::Distance(w.Local(*shape), shape->GetStartPosition()), 0, 0.01f);
        }
    }
}

TEST_F(SubmarineTest, ARightDropSlidesInChimesShrinksAwayAndAHiddenShapePopsUpInItsPlace) {
    Open(2);
    world.StepSeconds(0.5);
    const std::size_t shown = Loose().size();
    Shape* shape = Loose().front();
    // Place and hole are read before the drop: afterwards the place belongs to another shape and
    // this one moves into the hole.
    const Vector2 place = shape->GetStartPosition();
    const Vector2 hole = HoleOf(shape->ShapeType);
    // Let go 100 units from the centre, which is within reach but far enough to leave a real slide
    // to observe.
    DragTo(*shape, hole + Vector2{60, -80});
    ASSERT_TRUE(shape->IsSnap);
    Shape* fresh = nullptr;
    for (Shape* s : Loose())
        if (s != shape && s->GetStartPosition() == place) fresh = s;
    ASSERT_NE(fresh, nullptr) << "a hidden shape comes out where it lay";
    EXPECT_LT(fresh->GetTransform().GetLocalScale().x, 0.2f);
    EXPECT_EQ(Started("right_answer"), 0u) << "the chime waits for the slide";
    // The slide is over 0.25 s after the drop, and the chime has sounded once. By 0.65 s the old
    // shape has shrunk to nothing and the new one is full size.
    world.StepSeconds(0.25);
    EXPECT_EQ(Started("right_answer"), 1u);
    EXPECT_NEAR(Vector2::Distance(Local(*shape), hole), 0, 0.01f);
    world.StepSeconds(0.4);
    EXPECT_NEAR(shape->GetTransform().GetLocalScale().x, 0, 1e-3f) << "gone into the hole";
    EXPECT_NEAR(fresh->GetTransform().GetLocalScale().x, 1, 1e-3f);
    // The count stays the same, as one shape left and one came out.
    EXPECT_EQ(Loose().size(), shown);
}

TEST_F(SubmarineTest, AfterTheLastShapeTheScrewSpinsUpForTwoSecondsTheSubmarineDivesForThreeThenTheLevelEnds) {
    Open(1, 5);
    // One shape has to stay loose here, because the drop that completes the set is made and timed
    // below.
    ASSERT_TRUE(PlaceAll(1));
    world.StepSeconds(0.6);
    Submarine& sub = TheSubmarine();
    engine::SkeletonAnimation& screw = *sub.Screw;
    // The screw's animation runs on track 1, and the track must hold an entry before its name can
    // be read.
    ASSERT_NE(screw.GetCurrent(1), nullptr);
    EXPECT_EQ(screw.GetCurrent(1)->GetAnimationName(), Submarine::IdleAnimation);
    EXPECT_EQ(Started("submarine_done"), 0u);
    Shape* last = Loose().front();
    DragTo(*last, HoleOf(last->ShapeType));
    ASSERT_TRUE(last->IsSnap);
    // Time zero of the whole ending. The steps below go to a moment counted from here, less what
    // has already passed, so the rounding of steps to whole frames does not add up.
    const double in = world.Scene().GetTime().TimeSinceStart();
    auto since = [&] { return world.Scene().GetTime().TimeSinceStart() - in; };
    EXPECT_EQ(Started("submarine_done"), 1u);
    EXPECT_EQ(screw.GetCurrent(1)->GetAnimationName(), Submarine::SpinAnimation);
    EXPECT_TRUE(screw.GetCurrent(1)->GetLoop());
    // The spin animation is on from the start, but its speed climbs from 0 to 1 over two seconds,
    // which makes 0.5 after one.
    EXPECT_LT(screw.TimeScale, 0.05f) << "the screw starts still";
    world.StepSeconds(1 - since());
    EXPECT_NEAR(screw.TimeScale, 0.5f, 0.05f) << "half speed after one of its two seconds";
    EXPECT_EQ(Local(sub), (Vector2{0, 0})) << "it waits while the screw spins up";
    world.StepSeconds(2.05 - since());
    EXPECT_FLOAT_EQ(screw.TimeScale, 1);
    world.StepSeconds(3.5 - since());
    // The dive lasts from 2 s to 5 s, so 3.5 s is its middle, where the submarine should be near
    // (195, -482.5). The tolerance leaves room for where the frames fall.
    EXPECT_NEAR(Local(sub).x, 390 * 0.5f, 15) << "half way down after half the dive";
    EXPECT_NEAR(Local(sub).y, -965 * 0.5f, 30);
    // Just before the dive ends, nothing may be credited and the page must still be there.
    world.StepSeconds(4.9 - since());
    EXPECT_FALSE(world.LogContains("of submarine done"));
    EXPECT_EQ(Nav().ActivePage(), page);
    world.StepSeconds(5.1 - since());
    EXPECT_NEAR(Vector2::Distance(Local(sub), Submarine::DiveTo), 0, 0.01f);
    EXPECT_TRUE(world.LogContains("Level 5 of submarine done"));
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(5));
    world.StepSeconds(6.9 - since());
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for two seconds";
    // The level ends at about 5 s and the page stays two seconds more, so it is still open at 6.9
    // s and closed by 8 s.
    world.StepSeconds(8 - since());
    EXPECT_NE(Nav().ActivePage(), page);
}

TEST_F(SubmarineTest, ThreeSecondsInTheHandDragsACopyOfTheFirstShapeToItsHole) {
    Open(3);
    const double opened = world.Scene().GetTime().TimeSinceStart();
    // Stops at 2.9 s after the shapes were dealt; the next step goes on to 3.1 s, so the hint has
    // to appear in between.
    world.StepSeconds(2.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.2);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    Shape* first = Loose().front();
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    // Unlike a loose match by form, the hand must lead to the hole of this very kind, or it would
    // show a move the game refuses.
    EXPECT_EQ(hand.TargetPosition, HoleOf(first->ShapeType));
}

TEST_F(SubmarineTest, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(3, 29);
    world.StepSeconds(0.5);
    Shape* s = Loose().front();
    // Puts one shape in before leaving, so the visit ends with both used and loose shapes to clear
    // away.
    DragTo(*s, HoleOf(s->ShapeType));
    world.StepSeconds(2);
    // References that turn false when their shape is destroyed, so the check after leaving can ask
    // about shapes that no longer exist.
    std::vector<engine::Ref<Shape>> before;
    for (Shape* f : Shapes()) before.emplace_back(f);
    Nav().GoBack();
    // Replaces the page's music, so a second start of it on return can be counted.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music");
    world.StepSeconds(1);
    EXPECT_TRUE(page->Items.empty());
    for (const auto& f : before) EXPECT_FALSE(f) << "the shapes went with the page";
    Open(3, 29);
    world.StepSeconds(0.5);
    // The full sixteen again with eight in view: the shape placed on the first visit is not
    // missing from the second.
    EXPECT_EQ(Shapes().size(), 16u);
    EXPECT_EQ(Loose().size(), 8u);
    EXPECT_EQ(Started("sea_ambience"), 2u);
}

TEST_F(SubmarineTest, LeavingDuringTheDiveBringsTheSubmarineBackWithItsScrewIdle) {
    Open(1);
    ASSERT_TRUE(PlaceAll());
    // Two seconds go to the screw, which leaves about one for the dive. That is far enough for the
    // check below, and short of the end.
    world.StepSeconds(3); // the dive has begun
    // The submarine belongs to the page and is used again on the next visit, unlike the shapes, so
    // this reference holds across leaving and reopening.
    Submarine& sub = TheSubmarine();
    ASSERT_LT(Local(sub).y, -50);
    Nav().GoBack();
    world.StepSeconds(1);
    EXPECT_FALSE(sub.TargetShape);
    EXPECT_EQ(sub.Screw->GetCurrent(1)->GetAnimationName(), Submarine::IdleAnimation);
    // The spin-up drives this speed from 0, so breaking it off must put the speed back to 1 as
    // well as change the animation.
    EXPECT_FLOAT_EQ(sub.Screw->TimeScale, 1) << "the idle screw turns, it is not frozen";
    // Goes well past the moment when the dive would have ended, so a finish still pending from the
    // old visit would appear in the log.
    world.StepSeconds(4);
    EXPECT_FALSE(world.LogContains("of submarine done")) << "the cut-off dive finishes nothing";
    Open(1);
    world.StepFrames(2);
    EXPECT_EQ(Local(sub), (Vector2{0, 0}));
    EXPECT_EQ(Loose().size(), 6u);
    ASSERT_TRUE(PlaceAll());
    // Long enough for two seconds of spin-up and three of dive. The log had no such line before,
    // so the one found now comes from this visit.
    world.StepSeconds(5.5);
    EXPECT_TRUE(world.LogContains("of submarine done")) << "and the next visit dives again";
}

} // namespace

#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelMapScene.h"
#include "game/levels-map/LevelSelectionPage.h"

namespace {

// The real map, built beside the page as the game builds it, opens the submarine at its rows.
TEST(SubmarineOnTheMap, TheMapsSubmarineRowsOpenThisPageAtTheirDifficulties) {
    submarinetest::SubmarineWorld w;
    game::SceneArt art = w.Art();
    art.gallery = art.MakeAtlas("Gallery");
    art.popups = art.MakeAtlas("Art/Popups");
    game::LevelSelectionPage& map = game::LevelMapScene::Build(w.world.Scene(), w.app->GetSceneObject(), art);
    ASSERT_EQ(map.LevelsButtons.size(), 35u);
    std::vector<int> rows;
    for (std::size_t i = 0; i < map.LevelsButtons.size(); ++i)
        if (map.LevelsButtons[i]->TargetGamePage.Get() == w.page) {
            rows.push_back(static_cast<int>(i));
            // The row has just been added, so the list's size is its number in order: rows 5, 17
            // and 29 must have difficulties 1, 2 and 3.
            EXPECT_EQ(map.LevelsButtons[i]->DifficultyLevel, static_cast<int>(rows.size())) << "row " << i;
        }
    EXPECT_EQ(rows, (std::vector<int>{5, 17, 29}));
    // Makes sure that at least one such line was seen; otherwise the loop could pass without
    // checking anything.
    bool said = false;
    for (const std::string& line : w.world.LastLogLines(50)) {
        if (line.find("no page yet") == std::string::npos) continue;
        said = true;
        EXPECT_EQ(line.find("submarine"), std::string::npos) << line;
    }
    EXPECT_TRUE(said);
}

} // namespace

#include "game/scene/ActivityFinishScene.h"
#include "game/sorting-core/ActivityFinish.h"

namespace {

TEST_F(SubmarineTest, TheGroundRidesRunOnTheSeaFloorBelowTheHullWithinWhatEveryScreenShows) {
    game::SceneArt art = Art();
    // Set before the page opens, so that leaving it has a closing animation to show.
    page->ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    Open(3);
    ASSERT_TRUE(page->RideGroundY.has_value());
    float holesBottom = 1e9f;
    // Half the big size is taken off for small holes too, which puts their lower edge deeper than
    // it is, so the check errs on the strict side.
    for (const auto& h : TheSubmarine().GetCurrentShapes())
        holesBottom = std::min(holesBottom, h->GetCenterPosition().y - game::submarine::SubmarineLayout::BigSize / 2);
    page->GoBack(0.1f);
    world.StepSeconds(0.2);
    game::ActivityFinish* finish = page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    for (const int ride : {0, 2, 3, 6, 7, 8, 9}) {
        finish->Show(0, ride);
        // The bounds follow the pose, and the pose of the newly chosen ride needs a frame to be
        // applied.
        world.StepFrames(1);
        engine::Rect pose;
        ASSERT_TRUE(finish->Skeleton->TryGetPoseBounds(pose));
        // Adds the skeleton's own height to the lower edge of its pose, which gives a height that
        // can be compared with the floor and the holes.
        const float lowest = finish->Skeleton->GetTransform().GetLocalPosition().y + pose.y;
        const char* name = game::ActivityFinish::Animations[static_cast<std::size_t>(ride)];
        EXPECT_NEAR(lowest, *page->RideGroundY, 20) << name << " stands on the sea floor";
        EXPECT_LT(lowest, holesBottom) << name;
        EXPECT_GT(lowest, -576) << name << " stays on the screen";
    }
}

} // namespace
