/*
 * Plays the shop page with simulated drags and clock steps, and checks what the player sees, hears
 * and earns. The world behind the fixture opens the page; the tests then drag waiting articles to
 * shelves and read back their state, pose, sounds and log lines. Movements run on simulated time,
 * so a check made right after a drop sees the start of a movement, and a check after a step sees
 * its end. The last tests set the page beside the level map and under the closing rides to see
 * that it fits both.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/pages/shop/ShopLayout.h"
#include "tests/game/pages/shop/ShopWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using engine::Vector2;
using game::shop::ShopItem;
using game::shop::ShopLayout;
using game::shop::ShopPage;

namespace {

struct ShopTest : testing::Test, shoptest::ShopWorld {};

// A set hides duplicates, so a caller that wants to know that no article came twice must compare
// the number of articles as well.
std::set<std::string> Sprites(const std::vector<ShopItem*>& items) {
    std::set<std::string> names;
    for (const ShopItem* a : items) names.insert(a->View->GetSpriteName());
    return names;
}

// An angle in degrees brought into (-180, 180].
float Turn(float degrees) {
    // fmod keeps the sign, so d lies between -360 and 360 and one correction is enough: 345
    // becomes -15, -190 becomes 170, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TEST_F(ShopTest, EveryTemplateComesOnceAndTheFirstArticlesWaitAtTheCounterPlaces) {
    Open();
    world.StepSeconds(0.5);
    const ShopLayout layout = ShopLayout::BuiltIn();
    ASSERT_EQ(Articles().size(), layout.Articles.size());
    std::set<std::string> expected;
    for (const ShopLayout::Article& a : layout.Articles) expected.insert(a.sprite);
    // The equal counts above and the equal sets here work together: a template dealt twice would
    // leave another one out, and its name would be absent from the set.
    EXPECT_EQ(Sprites(Articles()), expected) << "each template once, none twice";
    const auto waiting = Waiting();
    // Waiting() keeps the order of the page's list, so article i can be compared with place i once
    // the counts agree.
    ASSERT_EQ(waiting.size(), page->StartItemsPositions.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_EQ(waiting[i]->GetStartPosition(), page->StartItemsPositions[i]);
        EXPECT_NEAR(Vector2::Distance(Local(*waiting[i]), page->StartItemsPositions[i]), 0, 0.01f);
    }
    EXPECT_EQ(Started("childroom_ambience"), 1u);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
}

// The shelf takes an article of its kind let go within 250 sideways and 200 up or down, both
// strict; anything else glides back to its place and sinks to the default depth.
TEST(ShopCases, AnArticleIsTakenOnlyByItsOwnShelfWithinItsReach) {
    struct Case {
        const char* what;
        bool ownKind;
        Vector2 offset;
        bool placed;
    };
    const Case cases[] = {
        {"own shelf, centre", true, {0, 0}, true},
        {"own shelf, just inside sideways", true, {249, 0}, true},
        {"own shelf, on the side edge", true, {-250, 0}, false},
        {"own shelf, just inside below", true, {0, -199}, true},
        {"own shelf, on the upper edge", true, {0, 200}, false},
        {"another kind's shelf, centre", false, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, destroyed before the next is built, so an article placed
        // in one case cannot change the shelves or the sound counts of another.
        shoptest::ShopWorld w;
        w.Open();
        w.world.StepSeconds(0.5);
        ShopItem* a = w.Waiting().front();
        // Takes the next of the five kinds, wrapping round at the end: kind 1 is tried on shelf 2,
        // and kind 4 on shelf 0.
        const auto type = c.ownKind ? a->Type : static_cast<ShopPage::ShopType>((static_cast<int>(a->Type) + 1) % 5);
        const Vector2 shelf = w.ShelfOf(type).GetPosition();
        // Read before the drag, as the place the article has to return to if the shelf refuses it.
        const Vector2 place = a->GetStartPosition();
        w.DragTo(*a, shelf + c.offset);
        // The decision falls at the moment of release, so it is read before any time passes; the
        // step after it is for the movement that follows.
        EXPECT_EQ(a->IsSnap, c.placed);
        w.world.StepSeconds(0.7);
        if (c.placed) {
            // A placed article becomes a child of its shelf, so from then on its local position is
            // measured from the shelf and not from the counter.
            EXPECT_EQ(&a->GetTransform().GetParent()->GetSceneObject(), &w.ShelfOf(type).GetSceneObject());
            EXPECT_EQ(w.Started("right_answer"), 1u);
        } else {
            EXPECT_NEAR(Vector2::Distance(w.Local(*a), place), 0, 0.01f) << "back at its place";
            EXPECT_EQ(a->View->GetDepth(), game::ItemBase::DefaultDepth);
            EXPECT_EQ(w.Started("right_answer"), 0u);
            EXPECT_EQ(w.Started("item_back"), 1u);
        }
    }
}

// Each template's own place, size and angle, even on a shelf that is itself turned.
TEST_F(ShopTest, EachPlacedArticleStandsAtItsOwnPlaceScaleAndAngleHoweverTheShelfIsTurned) {
    // Turning the shelves beforehand separates an article's own angle from its parent's. On a
    // shelf turned by 15, an article meant to stand at 20 needs a local angle of 5.
    for (const auto& s : page->ShopParts) s->GetTransform().SetLocalEulerAngles({0, 0, 15});
    Open();
    world.StepSeconds(0.5);
    std::set<std::string> seen;
    // The limit of 15 keeps the loop finite even if articles went on appearing; the count of names
    // after the loop catches a game that ran out early.
    for (int n = 0; n < 15 && !Waiting().empty(); ++n) {
        ShopItem* a = Waiting().front();
        // Let go off the centre but well within reach, so the final pose has to come from the
        // article's own target and not from the drop point.
        DragTo(*a, ShelfOf(a->Type).GetPosition() + Vector2{30, -20});
        ASSERT_TRUE(a->IsSnap);
        world.StepSeconds(0.7);
        SCOPED_TRACE(a->View->GetSpriteName());
        seen.insert(a->View->GetSpriteName());
        EXPECT_NEAR(Vector2::Distance(Local(*a), a->TargetPosition), 0, 0.01f);
        EXPECT_NEAR(a->GetTransform().GetLocalScale().x, a->Scale, 1e-3f);
        // The angle is taken in the world, shelf included. Turn makes 345 and -15 equal; RotationZ
        // is not passed through it and so must already lie in (-180, 180].
        EXPECT_NEAR(Turn(a->GetTransform().GetEulerAngles().z), static_cast<float>(a->RotationZ), 0.01f);
        EXPECT_EQ(a->View->GetDepth(), game::shop::Shop::PlacedDepth);
    }
    EXPECT_EQ(seen.size(), 15u);
    // The templates differ: different places, sizes or angles, not one pose for all.
    std::set<std::pair<float, float>> places;
    std::set<int> turns;
    for (const ShopItem* a : Articles()) {
        places.insert({a->TargetPosition.x, a->TargetPosition.y});
        turns.insert(a->RotationZ);
    }
    // Without this the loop above would also pass if the articles shared one place and one angle,
    // and it would say little about their own poses.
    EXPECT_GT(places.size(), 1u);
    EXPECT_GT(turns.size(), 1u);
}

TEST_F(ShopTest, APlacedArticleMakesOneOfTheHiddenOnesGrowInItsPlaceAndTheLastDropEndsTheLevel) {
    Open(2, 18);
    world.StepSeconds(0.5);
    // Fifteen articles less the four on the counter leave eleven hidden, so exactly the first
    // eleven drops bring out a replacement.
    for (int n = 0; n < 11; ++n) {
        ShopItem* a = Waiting().front();
        const Vector2 place = a->GetStartPosition();
        // Taken before the drag, because the replacement is already out when the drag returns.
        // Sprite names are unique among the articles, so a name not in this set marks the
        // newcomer.
        const std::set<std::string> before = Sprites(Waiting());
        DragTo(*a, ShelfOf(a->Type).GetPosition());
        ASSERT_TRUE(a->IsSnap);
        ShopItem* fresh = nullptr;
        for (ShopItem* w : Waiting())
            if (!before.count(w->View->GetSpriteName())) fresh = w;
        ASSERT_NE(fresh, nullptr) << "drop " << n;
        EXPECT_EQ(fresh->GetStartPosition(), place);
        // Read straight after the drop, while the growth has barely begun; after the 0.6 s step
        // below the scale has to be 1.
        EXPECT_LT(fresh->GetTransform().GetLocalScale().x, 0.2f) << "it grows from nothing";
        world.StepSeconds(0.6);
        EXPECT_NEAR(fresh->GetTransform().GetLocalScale().x, 1, 1e-3f);
    }
    // Fifteen articles on four places: nothing is hidden any more.
    ASSERT_EQ(Waiting().size(), 4u);
    // Three of the last four are placed here, leaving 3, 2 and then 1 waiting. The fourth is kept
    // for the check of the level's end.
    for (int n = 0; n < 3; ++n) {
        ShopItem* a = Waiting().front();
        DragTo(*a, ShelfOf(a->Type).GetPosition());
        world.StepSeconds(0.3);
        EXPECT_EQ(Waiting().size(), 3u - static_cast<std::size_t>(n)) << "nothing new in its place";
    }
    EXPECT_FALSE(world.LogContains("of shop done"));
    ShopItem* last = Waiting().front();
    DragTo(*last, ShelfOf(last->Type).GetPosition());
    // No time is stepped after the drop: the level counts as done, with its coin and its flag, at
    // the release itself and not when the page closes.
    EXPECT_TRUE(world.LogContains("Level 18 of shop done"));
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(18));
    world.StepSeconds(1.9);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for two seconds";
    // Brings the wait to 2.7 s after the drop, which leaves 0.7 s beyond the two seconds for the
    // change of page.
    world.StepSeconds(0.8);
    EXPECT_NE(Nav().ActivePage(), page);
}

// The replacement is drawn afresh on every drop, not taken in the order the list had: over a
// whole game, it is not always the article that was next in line before the drop.
TEST_F(ShopTest, TheReplacementIsDrawnAtRandomAmongTheArticlesNotYetShown) {
    Open();
    world.StepSeconds(0.5);
    int inLine = 0, drops = 0;
    while (true) {
        // The article that a draw in list order would bring out: the first one not yet shown. It
        // has to be found before the drag, which changes what is shown.
        ShopItem* nextInLine = nullptr;
        for (const auto& item : page->Items)
            if (!item->GetShow()) {
                nextInLine = dynamic_cast<ShopItem*>(item.Get());
                break;
            }
        // With nothing hidden, a further drop brings no replacement, so the count ends here with
        // four articles still waiting.
        if (!nextInLine) break;
        const std::set<std::string> before = Sprites(Waiting());
        ShopItem* a = Waiting().front();
        DragTo(*a, ShelfOf(a->Type).GetPosition());
        ShopItem* fresh = nullptr;
        for (ShopItem* w : Waiting())
            if (!before.count(w->View->GetSpriteName())) fresh = w;
        ASSERT_NE(fresh, nullptr);
        ++drops;
        if (fresh == nextInLine) ++inLine;
        world.StepSeconds(0.6);
    }
    EXPECT_EQ(drops, 11);
    // The eleventh draw has one candidate and so must match. If the draws are even, a match on
    // every drop has a chance of 1 in 11!, about 1 in 40 million, so a random draw practically
    // never fails this check.
    EXPECT_LT(inLine, drops);
}

TEST_F(ShopTest, ThreeSecondsInTheHandDragsACopyOfAWaitingArticleToTheShelfOfItsKind) {
    Open();
    // Measured from the moment Open returns, with the articles just dealt. The steps below then
    // look at 2.9 s and 3.1 s, on either side of the three seconds.
    const double opened = world.Scene().GetTime().TimeSinceStart();
    world.StepSeconds(2.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.2);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    // The hint is expected to use the first article in list order that is shown and not placed, so
    // the same search is made here.
    ShopItem* first = nullptr;
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<ShopItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    // The hand aims at the middle of the shelf, not at the place where the article will stand once
    // it is taken.
    EXPECT_EQ(hand.TargetPosition, ShelfOf(first->Type).GetPosition());
    EXPECT_TRUE(ShelfOf(first->Type).Check(hand.TargetPosition, first->Type)) << "the hand shows a right move";
}

TEST_F(ShopTest, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open();
    world.StepSeconds(0.5);
    ShopItem* a = Waiting().front();
    // One article is placed first, so that leaving the page has to clear a shelf as well as the
    // counter.
    DragTo(*a, ShelfOf(a->Type).GetPosition());
    world.StepSeconds(1);
    // These references turn false once their article is destroyed, where plain pointers would be
    // left dangling and could not be tested.
    std::vector<engine::Ref<ShopItem>> before;
    for (ShopItem* x : Articles()) before.emplace_back(x);
    Nav().GoBack();
    // Other music is started in between, so the page has to start its own again on the second
    // visit.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music");
    world.StepSeconds(1);
    EXPECT_TRUE(page->Items.empty());
    for (const auto& x : before) EXPECT_FALSE(x) << "the articles went with the page";
    // Placed articles are children of the shelves, and the shelves outlive the visit, so an empty
    // Items list alone would not show that they are gone.
    for (const auto& s : page->ShopParts) {
        std::size_t placed = 0;
        for (int i = 0; i < s->GetTransform().GetChildCount(); ++i)
            if (s->GetTransform().GetChild(i)->GetSceneObject().GetComponent<ShopItem>()) ++placed;
        EXPECT_EQ(placed, 0u) << "no article left on a shelf";
    }
    Open();
    world.StepSeconds(0.5);
    EXPECT_EQ(Articles().size(), 15u);
    EXPECT_EQ(Waiting().size(), 4u);
    for (ShopItem* x : Articles()) EXPECT_FALSE(x->IsSnap);
    // One start for each visit, counted over the whole test.
    EXPECT_EQ(Started("childroom_ambience"), 2u);
}

} // namespace

#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelMapScene.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/sorting-core/ActivityFinish.h"

namespace {

// Builds the real map in the world that already holds the shop page, then looks for the buttons
// that lead to that page.
TEST(ShopOnTheMap, TheMapsShopRowOpensThisPage) {
    shoptest::ShopWorld w;
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &w.world.Log();
    art.textures = std::make_shared<engine::TextureCache>(art.files, w.world.Log());
    // The map is given the gallery and popup pictures too, which the world does not make for the
    // shop page alone.
    art.gallery = art.MakeAtlas("Gallery");
    art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
    art.popups = art.MakeAtlas("Art/Popups");
    game::LevelSelectionPage& map = game::LevelMapScene::Build(w.world.Scene(), w.app->GetSceneObject(), art);
    ASSERT_EQ(map.LevelsButtons.size(), 35u);
    std::vector<int> rows;
    for (std::size_t i = 0; i < map.LevelsButtons.size(); ++i)
        if (map.LevelsButtons[i]->TargetGamePage.Get() == w.page) rows.push_back(static_cast<int>(i));
    // Comparing the whole list demands exactly one button for the shop, at index 18; a second one
    // elsewhere would fail as well.
    EXPECT_EQ(rows, (std::vector<int>{18}));
    // Guards the loop against passing with nothing examined. This world holds few of the game's
    // pages, so some rows must report that they have no page.
    bool said = false;
    for (const std::string& line : w.world.LastLogLines(50)) {
        if (line.find("no page yet") == std::string::npos) continue;
        said = true;
        EXPECT_EQ(line.find("shop"), std::string::npos) << line;
    }
    EXPECT_TRUE(said);
}

// The rides run on the shop floor: below the counter's articles and the shelves, on screen.
TEST_F(ShopTest, TheGroundRidesRunOnTheShopFloorBelowTheCounterWithinWhatEveryScreenShows) {
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &world.Log();
    // Supplied before the page opens, so that the page has a closing animation to show when it is
    // left.
    page->ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    Open();
    ASSERT_TRUE(page->RideGroundY.has_value());
    // Starts far above any shelf, so the first shelf replaces it.
    float lowestShelfReach = 1e9f;
    for (const auto& s : page->ShopParts)
        lowestShelfReach = std::min(lowestShelfReach, s->GetPosition().y - game::shop::Shop::ReachY);
    page->GoBack(0.1f);
    world.StepSeconds(0.2);
    game::ActivityFinish* finish = page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    // Indices into ActivityFinish::Animations for the rides that go along the ground.
    for (const int ride : {0, 2, 3, 6, 7, 8, 9}) {
        finish->Show(0, ride);
        // One frame lets the new animation set the pose; the bounds read before it could still
        // belong to the previous ride.
        world.StepFrames(1);
        engine::Rect pose;
        ASSERT_TRUE(finish->Skeleton->TryGetPoseBounds(pose));
        // The bounds are relative to the skeleton, so its own height is added: a skeleton at -300
        // whose pose starts at -200 has its lowest point at -500.
        const float lowest = finish->Skeleton->GetTransform().GetLocalPosition().y + pose.y;
        const char* name = game::ActivityFinish::Animations[static_cast<std::size_t>(ride)];
        EXPECT_NEAR(lowest, *page->RideGroundY, 20) << name << " stands on the floor";
        EXPECT_LT(lowest, lowestShelfReach) << name << " passes below the shelves";
        EXPECT_GT(lowest, -576) << name << " stays on the screen";
    }
}

} // namespace
