/*
 * Plays the tower page from outside, with touches and stepped time, and reads the figures, holes,
 * sounds and log lines that result. Open brings the page up at a difficulty, Loose gives the
 * figures still to be placed, HoleOf the target of one, and DragTo drops it there. Slides, growth
 * and pauses run on scene time, so a test has to step the world between an action and the state it
 * checks. Tests that loop over cases build a new world in each pass, while the fixture tests get
 * one world each. The last two groups build the level map and the finish scene beside the page.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/pages/tower/CatController.h"
#include "game/pages/tower/CometController.h"
#include "game/pages/tower/MouseController.h"
#include "tests/game/pages/tower/TowerWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::tower::Shape;
using game::tower::TowerPage;

namespace {

// Inheriting the world makes its helpers callable without a prefix in each TEST_F. The framework
// creates a new fixture object per test and destroys it before the next, which keeps the worlds
// from overlapping.
struct TowerTest : testing::Test, towertest::TowerWorld {};

// One world at a time: the asset file system is one per process.
TEST(TowerCases, EachDifficultyBuildsItsTowerHolesAndFigures) {
    // There is one kind fewer than there are holes, because one kind appears twice. The figures
    // beyond the shown ones wait hidden: 21 - 8 = 13 at difficulty 3.
    struct Case {
        int difficulty;
        std::size_t holes, kinds, figures, shown;
        int repeatOf; // the hole whose kind the last hole repeats (-1: the pattern s, s, t)
    };
    for (const Case c : {Case{1, 3, 2, 12, 6, -1}, Case{2, 4, 3, 15, 8, 0}, Case{3, 5, 4, 21, 8, 1}}) {
        for (int visit = 0; visit < 4; ++visit) { // several random draws of the hole kinds
            SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", visit " << visit);
            towertest::TowerWorld w;
            // Seeding has to come before Open, which draws the hole kinds. visit * 7 + difficulty
            // gives twelve different seeds, for example 1, 8, 15 and 22 at difficulty 1.
            w.world.Scene().GetRandom().Seed(static_cast<std::uint64_t>(visit * 7 + c.difficulty));
            w.Open(c.difficulty);
            const auto& holes = w.TheTower().GetCurrentShapes();
            ASSERT_EQ(holes.size(), c.holes);
            EXPECT_EQ(w.TheTower().GetTowerNumber(), c.difficulty);
            ASSERT_NE(w.TheTower().View->GetMainTexture(), nullptr) << "the tower's picture is loaded";
            EXPECT_EQ(w.world.LogCount(engine::LogLevel::Error), 0u);
            std::vector<int> kinds;
            for (std::size_t i = 0; i < holes.size(); ++i) {
                kinds.push_back(static_cast<int>(holes[i]->Shape));
                EXPECT_EQ(holes[i]->Color, i % 2 ? TowerPage::ShapeColor::Red : TowerPage::ShapeColor::Yellow);
                EXPECT_EQ(holes[i]->View->GetSpriteName(), "tower_shape_" + std::to_string(kinds.back()));
                EXPECT_TRUE(holes[i]->GetSceneObject().IsActiveInHierarchy());
            }
            EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()).size(), c.kinds);
            // The two holes of one kind have one even and one odd index (0 and 1, 0 and 3, or 1
            // and 4). Colours alternate by index, so the pair differs in colour, and shape plus
            // colour still points to a single hole.
            if (c.repeatOf < 0) {
                EXPECT_EQ(kinds[0], kinds[1]);
                EXPECT_NE(kinds[2], kinds[0]);
            } else {
                EXPECT_EQ(kinds.back(), kinds[static_cast<std::size_t>(c.repeatOf)]);
            }
            // No two holes share both shape and colour, and figure i belongs to hole i mod L.
            std::map<std::pair<int, int>, int> perHole;
            for (const Shape* s : w.Figures())
                ++perHole[{static_cast<int>(s->ShapeType), static_cast<int>(s->ShapeColor)}];
            // The size has to be checked before the lookups below, since operator[] on a map adds
            // a missing key with count zero.
            ASSERT_EQ(perHole.size(), c.holes);
            std::size_t total = 0;
            for (std::size_t i = 0; i < c.holes; ++i) {
                // Figures are dealt to the holes in turn, so the first holes take the remainder.
                // With 21 figures on 5 holes, hole 0 gets 21 / 5 + 1 = 5 and the others 4; with 15
                // on 4 holes the counts are 4, 4, 4 and 3.
                const int expected = static_cast<int>(c.figures / c.holes + (i < c.figures % c.holes ? 1 : 0));
                EXPECT_EQ((perHole[{kinds[i], static_cast<int>(holes[i]->Color)}]), expected) << "hole " << i;
                total += static_cast<std::size_t>(expected);
            }
            EXPECT_EQ(total, c.figures);
            EXPECT_EQ(w.Loose().size(), c.shown) << "one figure per place";
            for (const Shape* s : w.Loose())
                EXPECT_EQ(s->View->GetSpriteName(), "tower_figure_" + std::to_string(static_cast<int>(s->ShapeColor)) +
                                                        "_" + std::to_string(static_cast<int>(s->ShapeType)));
        }
    }
}

TEST_F(TowerTest, AFigureOfTheRightShapeButTheWrongColourGoesBack) {
    Open(2);
    world.StepSeconds(0.5);
    // The tower has two holes of one kind: the first (yellow) and the last (red).
    const auto& holes = TheTower().GetCurrentShapes();
    // The figure is chosen by both shape and colour, because the shape alone would also match
    // figures meant for the red hole.
    Shape* yellow = nullptr;
    for (Shape* s : Loose())
        if (s->ShapeType == holes[0]->Shape && s->ShapeColor == TowerPage::ShapeColor::Yellow) yellow = s;
    ASSERT_NE(yellow, nullptr);
    DragTo(*yellow, holes[3]->GetCenterPosition()); // the red hole of its kind
    EXPECT_FALSE(yellow->IsSnap);
    EXPECT_TRUE(yellow->MovingBack);
    // The return is animated, so the place is compared only after 0.6 s.
    world.StepSeconds(0.6);
    EXPECT_NEAR(Vector2::Distance(Local(*yellow), yellow->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(yellow->View->GetDepth(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
    // The same figure is dropped again on hole 0, which shows that the refusal came from the
    // colour and left the figure playable.
    DragTo(*yellow, holes[0]->GetCenterPosition());
    EXPECT_TRUE(yellow->IsSnap) << "its own hole takes it";
}

// The limits are exclusive: an offset one unit inside goes in, and one exactly on the limit goes
// back. Vertically the limit shrinks with the tower, from 200 to 150 to 100, so 149 is accepted on
// tower 2 but 100 is already refused on tower 3. Sideways it is checked on tower 3, where 229
// passes and 230 does not.
TEST(TowerCases, AFigureGoesInWithinItsTowersVerticalToleranceAnd230Sideways) {
    struct Case {
        int difficulty;
        Vector2 offset;
        bool accepted;
    };
    const Case cases[] = {
        {1, {0, 199}, true},  {1, {0, -199}, true}, {1, {0, 200}, false}, {1, {0, -200}, false},
        {2, {0, 149}, true},  {2, {0, -150}, false},
        {3, {0, 99}, true},   {3, {0, -99}, true},  {3, {0, 100}, false}, {3, {0, -100}, false},
        {3, {229, 0}, true},  {3, {-229, 0}, true}, {3, {230, 0}, false}, {3, {-230, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tower " << c.difficulty << " offset " << c.offset.x << ", " << c.offset.y);
        towertest::TowerWorld w;
        w.Open(c.difficulty);
        w.world.StepSeconds(0.5);
        Shape* figure = w.Loose().front();
        const Vector2 hole = w.HoleOf(*figure);
        w.DragTo(*figure, hole + c.offset);
        // Acceptance is decided at the drop, before any time is stepped; the 0.6 s that follow are
        // for the slide into the hole or back to the start.
        EXPECT_EQ(figure->IsSnap, c.accepted);
        w.world.StepSeconds(0.6);
        if (c.accepted)
            EXPECT_NEAR(Vector2::Distance(w.Local(*figure), hole), 0, 0.01f) << "it slid into the hole's centre";
        else
            EXPECT_NEAR(Vector2::Distance(w.Local(*figure), figure->GetStartPosition()), 0, 0.01f);
    }
}

TEST_F(TowerTest, ARightDropSlidesInChimesShrinksAwayAndAHiddenFigurePopsUpInItsPlace) {
    Open(1);
    world.StepSeconds(0.5);
    const std::size_t shown = Loose().size();
    Shape* figure = Loose().front();
    const Vector2 place = figure->GetStartPosition();
    // Dropping 50 units off the centre (40 and -30) is well inside the tolerance and leaves the
    // figure a distance to slide, so the late chime and the final centring can be seen.
    DragTo(*figure, HoleOf(*figure) + Vector2{40, -30});
    ASSERT_TRUE(figure->IsSnap);
    // The replacement is out at once, from nothing, where the figure lay.
    Shape* fresh = nullptr;
    // The replacement is recognised by its start position, which equals that of the dropped
    // figure; the dropped one itself has to be excluded, as it keeps the same start position.
    for (Shape* s : Loose())
        if (s != figure && s->GetStartPosition() == place) fresh = s;
    ASSERT_NE(fresh, nullptr);
    EXPECT_LT(fresh->GetTransform().GetLocalScale().x, 0.2f);
    EXPECT_EQ(Started("right_answer"), 0u) << "the chime waits for the slide";
    world.StepSeconds(0.25);
    EXPECT_EQ(Started("right_answer"), 1u);
    EXPECT_NEAR(Vector2::Distance(Local(*figure), HoleOf(*figure)), 0, 0.01f);
    // By now 0.65 s have passed since the drop, enough for the placed figure to slide and then
    // shrink, and for the new one to grow to full size.
    world.StepSeconds(0.4);
    EXPECT_NEAR(figure->GetTransform().GetLocalScale().x, 0, 1e-3f) << "gone into the hole";
    EXPECT_NEAR(fresh->GetTransform().GetLocalScale().x, 1, 1e-3f);
    // The placed figure left the loose ones and one hidden figure joined them, so the count is
    // unchanged.
    EXPECT_EQ(Loose().size(), shown);
}

// Twelve figures on six places leave six hidden, and each of the first six drops brings one out.
// The seventh finds none, so the loose count falls to 5; four more drops bring it to 1, and the
// last one ends the level.
TEST_F(TowerTest, NoFigurePopsUpAfterTheLastHiddenOneAndTheLevelEndsTwoSecondsAfterTheLastGoesIn) {
    Open(1, 9);
    world.StepSeconds(0.5);
    // Twelve figures on six places: after six drops nothing is hidden any more.
    for (int n = 0; n < 6; ++n) {
        Shape* s = Loose().front();
        // The wait lets a figure that has just popped up finish growing before it is dragged.
        world.StepSeconds(0.5);
        DragTo(*s, HoleOf(*s));
    }
    world.StepSeconds(0.6);
    EXPECT_EQ(Loose().size(), 6u);
    Shape* s = Loose().front();
    DragTo(*s, HoleOf(*s));
    EXPECT_EQ(Loose().size(), 5u) << "nothing new in its place";
    for (int n = 0; n < 4; ++n) {
        world.StepSeconds(0.3);
        Shape* next = Loose().front();
        DragTo(*next, HoleOf(*next));
    }
    ASSERT_EQ(Loose().size(), 1u);
    EXPECT_FALSE(world.LogContains("of tower done"));
    Shape* last = Loose().front();
    DragTo(*last, HoleOf(*last));
    // The log line, the sound, the coin and the level flag are all checked before any time is
    // stepped: the result is settled at the last drop, and only leaving the page is delayed.
    EXPECT_TRUE(world.LogContains("Level 9 of tower done"));
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(9));
    // 1.9 s and then 0.2 s more bracket the two-second mark, so both an early and a late exit
    // would show.
    world.StepSeconds(1.9);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for two seconds";
    world.StepSeconds(0.2);
    world.StepSeconds(0.6); // the slide back
    EXPECT_NE(Nav().ActivePage(), page);
}

// The hint is looked for at 2.9 s and again at 3.1 s, on either side of its three-second delay.
TEST_F(TowerTest, ThreeSecondsInTheHandDragsACopyOfTheFirstFigureToItsHole) {
    Open(3);
    const double opened = world.Scene().GetTime().TimeSinceStart();
    world.StepSeconds(2.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.2);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    // Repeats the choice the hint is expected to make: the first entry in the page's item order
    // that is shown and not yet placed.
    Shape* first = nullptr;
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<Shape*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    // The ghost is a separate object, so it is matched to the figure by sprite name and not by
    // pointer.
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, HoleOf(*first));
    EXPECT_TRUE(TheTower().Check(*first) == false) << "it still lies in its place";
}

// One tap plays cat_tap with a snore. A second tap 0.8 s later falls inside that animation and
// must not raise the sound count; once the looping idle is back, a tap works again.
TEST_F(TowerTest, TheCatSnoresOncePerTapAndTapsWhileItSnoresDoNothing) {
    Open(1);
    auto* catObject = page->GetSceneObject().GetComponentInChildren<game::tower::CatController>();
    ASSERT_NE(catObject, nullptr);
    engine::SkeletonAnimation& cat = *catObject->Cat;
    const Vector2 at = Screen(Local(*catObject) + Vector2{0, 80});
    EXPECT_EQ(cat.GetCurrent(0)->GetAnimationName(), "cat_idle");
    world.Tap(at);
    world.StepFrames(1);
    EXPECT_EQ(Started("tower_cat_snore"), 1u);
    EXPECT_EQ(cat.GetCurrent(0)->GetAnimationName(), "cat_tap");
    world.StepSeconds(0.8);
    world.Tap(at);
    EXPECT_EQ(Started("tower_cat_snore"), 1u) << "busy: the tap does nothing";
    // About 2.3 s after the first tap the tap animation has run out and the idle one has taken
    // over.
    world.StepSeconds(1.5);
    EXPECT_EQ(cat.GetCurrent(0)->GetAnimationName(), "cat_idle");
    EXPECT_TRUE(cat.GetCurrent(0)->GetLoop());
    world.Tap(at);
    world.StepFrames(1);
    EXPECT_EQ(Started("tower_cat_snore"), 2u);
}

// Follows one round of the mouse: the walk from -500 towards 1500, a tap that turns it into a run,
// the pause off to the right, and the return from the left to -500. The timings depend on each
// other, so a step changed here shifts the checks after it.
TEST_F(TowerTest, TheMouseWalksPausesComesBackAndDashesOnceWhenTapped) {
    Open(1);
    auto* mouse = page->MouseController.Get();
    ASSERT_NE(mouse, nullptr);
    const double start = world.Scene().GetTime().TimeSinceStart();
    auto x = [&] { return mouse->GetTransform().GetLocalPosition().x; };
    // The tolerance of 40 allows for the distance walked while Open was still stepping frames.
    EXPECT_NEAR(x(), -500, 40) << "it starts beside the tower";
    EXPECT_GE(Started("tower_mouse_walk"), 1u);
    world.StepSeconds(5 - (world.Scene().GetTime().TimeSinceStart() - start));
    // The walk covers 2000 units in 10 s, that is 200 a second, so after 5 s it has gone from -500
    // to about 500.
    EXPECT_NEAR(x(), 500, 30) << "half way in 5 of its 10 s";
    // A tap on the walking mouse: it runs on to 1500 in 3 s at double speed.
    const engine::Vector3 world0 = mouse->GetTransform().GetPosition();
    // Adding 1280 and 768 turns the world position into a screen point; the further 40 aims above
    // the mouse's origin.
    const Vector2 at{world0.x + 1280, world0.y + 768 + 40};
    world.Tap(at);
    world.StepFrames(1);
    EXPECT_TRUE(mouse->IsTapped());
    EXPECT_EQ(Started("tower_mouse_run"), 1u);
    EXPECT_FLOAT_EQ(mouse->Mouse->TimeScale, 2);
    world.StepSeconds(0.5);
    // The position is read again because the mouse has moved on; a tap at the old point would miss
    // it and prove nothing.
    const engine::Vector3 running = mouse->GetTransform().GetPosition();
    world.Tap({running.x + 1280, running.y + 768 + 40});
    EXPECT_EQ(Started("tower_mouse_run"), 1u) << "the running mouse ignores taps";
    // Together with the 0.5 s above this makes 3.1 s, just past the end of the 3 s run.
    world.StepSeconds(2.6);
    EXPECT_NEAR(x(), 1500, 1);
    EXPECT_GE(Stopped("tower_mouse_run"), 1u);
    // After its 3 s pause it enters from the left and walks to -500 in 10 s.
    world.StepSeconds(3.1);
    EXPECT_LT(x(), -1400);
    // The double speed and the tapped state must be cleared for the new walk, or the mouse would
    // stay fast and go on ignoring taps.
    EXPECT_FLOAT_EQ(mouse->Mouse->TimeScale, 1);
    EXPECT_FALSE(mouse->IsTapped());
    world.StepSeconds(10);
    EXPECT_NEAR(x(), -500, 1);
}

TEST_F(TowerTest, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(3, 32);
    world.StepSeconds(0.5);
    Shape* s = Loose().front();
    DragTo(*s, HoleOf(*s));
    world.StepSeconds(2);
    // These references turn false when their object is destroyed, so they can still be tested
    // after the page is left, when raw pointers would dangle.
    std::vector<engine::Ref<Shape>> before;
    for (Shape* f : Figures()) before.emplace_back(f);
    Nav().GoBack();
    // Away, something else plays its music (the map plays the menu's).
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music");
    world.StepSeconds(1);
    EXPECT_TRUE(page->Items.empty());
    for (const auto& f : before) EXPECT_FALSE(f) << "the figures went with the page";
    auto* mouse = page->MouseController.Get();
    // Checked while the page is closed, so the reset belongs to leaving and not to the next
    // opening.
    EXPECT_NEAR(mouse->GetTransform().GetLocalPosition().x, -500, 0.01f) << "the mouse resets itself";
    Open(3, 32);
    world.StepSeconds(0.5);
    // A full set again, although one figure was placed on the first visit: nothing of that
    // progress carries over.
    EXPECT_EQ(Figures().size(), 21u);
    EXPECT_EQ(Loose().size(), 8u);
    // One start for each visit; the menu music played in between, so the second opening had to
    // start the ambience again.
    EXPECT_EQ(Started("tower_night_ambience"), 2u);
    EXPECT_GE(Started("tower_mouse_walk"), 2u) << "the mouse walks again";
}

TEST_F(TowerTest, APageLeftLetsGoOfItsTowerPictureAndShowsItAgainWhenOpened) {
    Open(2);
    engine::UITexture& view = *TheTower().View;
    ASSERT_TRUE(view.GetMainTexture());
    // A weak pointer, since a shared one held here would itself keep the texture alive and
    // expired() could not become true.
    const std::weak_ptr<engine::Texture> shown = view.GetMainTexture();
    // The size is copied because the texture it came from is gone by the time the reloaded one is
    // compared with it.
    const engine::Vector2 size = view.GetMainTexture()->Size();
    Nav().GoBack();
    world.StepSeconds(1);
    EXPECT_FALSE(view.GetMainTexture());
    EXPECT_TRUE(shown.expired()) << "nothing else keeps the picture's pixels";
    Open(2);
    ASSERT_TRUE(view.GetMainTexture());
    EXPECT_EQ(view.GetMainTexture()->Size(), size);
    EXPECT_EQ(TheTower().GetTowerNumber(), 2);
}

// Watches 60 s of scene time frame by frame and measures the pause from the end of one flight to
// the start of the next.
TEST_F(TowerTest, TheCometCrossesTheSkyEveryFiveToNineSeconds) {
    Open(1);
    auto* comet = page->GetSceneObject().GetComponentInChildren<game::tower::CometController>();
    ASSERT_NE(comet, nullptr);
    int flights = 0;
    double last = -1, shortest = 1e9, longest = 0;
    // A flight counts as new when the track entry is a different one. Holding the old entry here
    // keeps it alive, so a new entry cannot get the same address and be taken for it.
    std::shared_ptr<engine::TrackEntry> seen;
    for (double t = 0; t < 60; t += test::TestWorld::FrameTime) {
        world.StepFrames(1);
        auto entry = comet->SkeletonComet->GetCurrent(0);
        if (entry && entry != seen) {
            seen = entry;
            ++flights;
            const float x = comet->Comet->GetLocalPosition().x;
            EXPECT_GE(x, -1000);
            EXPECT_LT(x, 500);
            const double now = world.Scene().GetTime().TimeSinceStart();
            if (last >= 0) {
                // Start to start includes the flight itself, so its duration is taken off: starts
                // 10 s apart with a 3 s flight give a pause of 7 s. The new entry's duration
                // stands for that of the flight before, and the first flight gives no pause
                // because last is still negative.
                const double gap = now - last - entry->GetDuration();
                shortest = std::min(shortest, gap);
                longest = std::max(longest, gap);
            }
            last = now;
        }
    }
    // Four flights give at least three pauses, so shortest and longest no longer hold their
    // starting values.
    EXPECT_GE(flights, 4);
    EXPECT_GE(shortest, 5 - 0.1);
    EXPECT_LT(longest, 10);
}

TEST_F(TowerTest, ACometCutOffByLeavingThePageDoesNotHangInTheSkyWhenItShowsAgain) {
    Open(1);
    auto* comet = page->GetSceneObject().GetComponentInChildren<game::tower::CometController>();
    ASSERT_NE(comet, nullptr);
    // The wait before the first comet is not fixed, so this steps until an entry appears, for 720
    // frames at most.
    for (int i = 0; i < 60 * 12 && !comet->SkeletonComet->GetCurrent(0); ++i)
        world.StepFrames(1);
    world.StepSeconds(1); // mid-flight
    // Something must be in the sky before the page is left, or the empty check at the end would
    // pass without testing anything.
    ASSERT_FALSE(comet->SkeletonComet->GetDrawnAttachments().empty());
    Nav().GoBack();
    world.StepSeconds(1);
    Open(1);
    // Two frames are enough for the page to draw again and too few for the next comet to be due.
    world.StepFrames(2);
    EXPECT_TRUE(comet->SkeletonComet->GetDrawnAttachments().empty()) << "nothing in the sky until the next comet";
}

} // namespace

#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelMapScene.h"
#include "game/levels-map/LevelSelectionPage.h"

namespace {

// The real map, built beside the page as the game builds it, opens the tower at its rows.
TEST(TowerOnTheMap, TheMapsTowerRowsOpenThisPageAtTheirDifficulties) {
    // This world already holds the tower page, so the map built into the same scene and under the
    // same application object can link its rows to it.
    towertest::TowerWorld w;
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &w.world.Log();
    art.textures = std::make_shared<engine::TextureCache>(art.files, w.world.Log());
    art.gallery = art.MakeAtlas("Gallery");
    art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
    art.popups = art.MakeAtlas("Art/Popups");
    game::LevelSelectionPage& map = game::LevelMapScene::Build(w.world.Scene(), w.app->GetSceneObject(), art);
    ASSERT_EQ(map.LevelsButtons.size(), 35u);
    std::vector<int> rows;
    for (std::size_t i = 0; i < map.LevelsButtons.size(); ++i)
        if (map.LevelsButtons[i]->TargetGamePage.Get() == w.page) {
            rows.push_back(static_cast<int>(i));
            // The size is read after the push, so it is the running number of the tower row: row 9
            // must have difficulty 1, row 21 difficulty 2 and row 32 difficulty 3.
            EXPECT_EQ(map.LevelsButtons[i]->DifficultyLevel, static_cast<int>(rows.size())) << "row " << i;
        }
    EXPECT_EQ(rows, (std::vector<int>{9, 21, 32}));
    // The map names the games it has no page for (here every one but the tower).
    bool said = false;
    // Only the lines about absent pages are looked at, and said records that there was one;
    // without it the loop would pass even if the map had logged nothing.
    for (const std::string& line : w.world.LastLogLines(50)) {
        if (line.find("no page yet") == std::string::npos) continue;
        said = true;
        EXPECT_NE(line.find("toys"), std::string::npos) << line;
        EXPECT_EQ(line.find("tower"), std::string::npos) << line;
    }
    EXPECT_TRUE(said);
}

} // namespace

#include "game/scene/ActivityFinishScene.h"
#include "game/sorting-core/ActivityFinish.h"

namespace {

// Shows the ground rides one after another and measures how low their first pose reaches, in the
// same upward y coordinates as the figure places.
TEST_F(TowerTest, TheGroundRidesRunOnTheMeadowBelowTheFiguresWithinWhatEveryScreenShows) {
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &world.Log();
    // The template has to be set before the page is left, because the finish examined below is
    // fetched from the page after GoBack.
    page->ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    Open(3);
    ASSERT_TRUE(page->RideGroundY.has_value());
    float figuresBottom = 1e9f;
    // Positions are centres, so half a figure is taken off to get the lower edge; the smallest of
    // these is the line the rides must stay under.
    for (const Vector2& p : page->HardShapesPositions)
        figuresBottom = std::min(figuresBottom, p.y - game::tower::TowerLayout::FigureSize / 2);
    page->GoBack(0.1f);
    world.StepSeconds(0.2);
    game::ActivityFinish* finish = page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    // These are indices into the Animations table; the gaps in the list are rides that this ground
    // check leaves out.
    for (const int ride : {0, 2, 3, 6, 7, 8, 9}) {
        finish->Show(0, ride);
        // A single frame applies the new animation, so the bounds are those of its opening pose,
        // before the bobbing moves it.
        world.StepFrames(1);
        engine::Rect pose;
        ASSERT_TRUE(finish->Skeleton->TryGetPoseBounds(pose));
        // The bounds are relative to the skeleton, so its own height is added before comparing
        // with the page's ground line. With the skeleton at -300 and pose.y at -100, the lowest
        // point is -400.
        const float lowest = finish->Skeleton->GetTransform().GetLocalPosition().y + pose.y;
        const char* name = game::ActivityFinish::Animations[static_cast<std::size_t>(ride)];
        // It stands on the ground by its first pose, then bobs a little.
        EXPECT_NEAR(lowest, *page->RideGroundY, 20) << name << " stands on the meadow";
        EXPECT_LT(lowest, figuresBottom) << name;
        EXPECT_GT(lowest, -576) << name << " stays on the screen";
    }
}

} // namespace
