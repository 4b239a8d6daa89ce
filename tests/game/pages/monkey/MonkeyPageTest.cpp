/*
 * Plays the monkey page with simulated touches and checks what the page, its objects and its
 * monkeys do: how objects are dealt to the start places, which drops are taken, where a placed
 * object hangs, which animation runs, when the hint comes, and how a level ends or starts over.
 * Most tests open the page, step a moment so that the objects settle, drag with DragTo or
 * PlaceOne, and step again before looking at the result. The last two tests cover the level map's
 * row for this page and the rides shown at the finish. Worlds are not shared between tests, so
 * their order does not matter.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/pages/monkey/MonkeyLayout.h"
#include "tests/game/pages/monkey/MonkeyWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using engine::Vector3;
using game::monkey::Monkey;
using game::monkey::MonkeyItem;
using game::monkey::MonkeyLayout;
using game::monkey::MonkeyPage;

namespace {

// The world is a base class, so a test reaches page, world and the drag helpers directly and gets
// them freshly built. The page is built inactive; a test has to call Open before it looks for
// objects.
struct MonkeyTest : testing::Test, monkeytest::MonkeyWorld {};

// A set hides repeats, so equal sets alone do not prove that an object came once. The caller also
// compares the number of objects.
std::set<std::string> Sprites(const std::vector<MonkeyItem*>& items) {
    std::set<std::string> names;
    for (const MonkeyItem* o : items) names.insert(o->View->GetSpriteName());
    return names;
}

// Reads the animation on track 0. With nothing playing it gives an empty name, so a comparison
// fails instead of following a null entry.
std::string Playing(const Monkey& m) {
    const auto entry = m.Skeleton->GetCurrent(0);
    return entry ? entry->GetAnimationName() : std::string();
}

TEST_F(MonkeyTest, EveryTemplateComesOnceTheFirstObjectsWaitAtTheStartPlacesAndTheMonkeysWorkOutOfStep) {
    Open();
    world.StepSeconds(0.5);
    const MonkeyLayout layout = MonkeyLayout::BuiltIn();
    ASSERT_EQ(Objects().size(), layout.Objects.size());
    std::set<std::string> expected;
    for (const MonkeyLayout::Object& o : layout.Objects) expected.insert(o.sprite);
    EXPECT_EQ(Sprites(Objects()), expected) << "each template once, none twice";
    const auto waiting = Waiting();
    // Asserted before the loop, which pairs the waiting objects with the places by index: the
    // order of page->Items decides who stands where.
    ASSERT_EQ(waiting.size(), page->StartItemsPositions.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_EQ(waiting[i]->GetStartPosition(), page->StartItemsPositions[i]);
        EXPECT_NEAR(Vector2::Distance(Local(*waiting[i]), page->StartItemsPositions[i]), 0, 0.01f);
    }
    ASSERT_EQ(page->Monkeys.size(), 4u);
    std::set<int> kinds;
    // Equal times fall together in the set, so four entries mean that no two monkeys are at the
    // same moment of their animation. The kinds above are counted the same way.
    std::set<float> times;
    for (const auto& m : page->Monkeys) {
        kinds.insert(static_cast<int>(m->Type));
        EXPECT_EQ(Playing(*m), m->IdleAnimation);
        times.insert(m->Skeleton->GetCurrent(0)->GetAnimationTime());
    }
    EXPECT_EQ(kinds.size(), 4u) << "one monkey per kind";
    EXPECT_EQ(times.size(), 4u) << "no two monkeys move in step";
    EXPECT_EQ(Started("meadow_ambience"), 1u);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Warning), 0u);
}

// The monkey takes an object of its kind let go within 300 sideways and 200 up or down, all
// strict; anything else glides back to its place and sinks to the default depth.
TEST(MonkeyCases, AnObjectIsTakenOnlyByItsOwnMonkeyWithinItsReach) {
    struct Case {
        const char* what;
        bool ownKind;
        Vector2 offset;
        bool placed;
    };
    // The limits are probed from both sides: 299 sideways is taken and 300 is not, 199 up is taken
    // and 200 down is not. The last case drops at the very centre, so only the kind can be the
    // reason for the refusal.
    const Case cases[] = {
        {"own monkey, centre", true, {0, 0}, true},
        {"own monkey, just inside sideways", true, {-299, 0}, true},
        {"own monkey, on the side edge", true, {300, 0}, false},
        {"own monkey, just inside above", true, {0, 199}, true},
        {"own monkey, on the lower edge", true, {0, -200}, false},
        {"another kind's monkey, centre", false, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case keeps the sound counts apart; the checks for exactly one
        // right_answer or item_back depend on starting from zero.
        monkeytest::MonkeyWorld w;
        w.Open();
        w.world.StepSeconds(0.5);
        MonkeyItem* o = w.Waiting().front();
        // Adding 2 modulo 4 gives a different kind for any of the four: 0 becomes 2, 3 becomes 1.
        const auto type = c.ownKind ? o->Type : static_cast<MonkeyPage::MonkeyType>((static_cast<int>(o->Type) + 2) % 4);
        const Vector2 place = o->GetStartPosition();
        w.DragTo(*o, w.MonkeyOf(type).GetPosition() + c.offset);
        // Whether the object was taken is already settled when the drag returns. The 0.7 seconds
        // after it are for the glide back and the sounds.
        EXPECT_EQ(o->IsSnap, c.placed);
        w.world.StepSeconds(0.7);
        if (c.placed) {
            EXPECT_EQ(w.Started("right_answer"), 1u);
        } else {
            // A refused object has to be back under ItemsContainer, because its local position is
            // compared with its start place next.
            EXPECT_EQ(&o->GetTransform().GetParent()->GetSceneObject(), &w.page->ItemsContainer->GetSceneObject());
            EXPECT_NEAR(Vector2::Distance(w.Local(*o), place), 0, 0.01f) << "back at its place";
            EXPECT_EQ(o->View->GetDepth(), game::ItemBase::DefaultDepth);
            EXPECT_EQ(w.Started("right_answer"), 0u);
            EXPECT_EQ(w.Started("item_back"), 1u);
        }
    }
}

// Each object ends on its monkey at its own place and depth: the Movable ones on the moving
// bone, the others on the monkey; a dish whose picture name holds a "2" shows its washed look
// and every other object keeps its picture.
TEST_F(MonkeyTest, EachPlacedObjectSitsAtItsPlaceOnTheMonkeyOrItsBoneAndOnlyTheTwoDishesChangeTheirLook) {
    Open();
    world.StepSeconds(0.5);
    std::map<std::string, std::string> looks;
    std::set<std::string> movable;
    int placed = 0;
    // Placing an object brings a hidden one forward, so the first waiting object is asked for anew
    // on each pass. The limit of 12 is the number of objects and keeps the loop finite.
    for (int n = 0; n < 12 && !Waiting().empty(); ++n) {
        MonkeyItem* o = Waiting().front();
        const std::string before = o->View->GetSpriteName();
        SCOPED_TRACE(before);
        const Monkey& monkey = MonkeyOf(o->Type);
        // The drop is off centre by (40, -30), well inside the reach of 300 by 200. The final
        // position therefore has to come from TargetPosition and not from where the finger let go.
        DragTo(*o, monkey.GetPosition() + Vector2{40, -30});
        ASSERT_TRUE(o->IsSnap);
        ++placed;
        world.StepSeconds(0.4);
        looks[before] = o->View->GetSpriteName();
        if (o->Movable) movable.insert(before);
        // The parent decides what TargetPosition is measured from: the bone for a Movable object,
        // the monkey itself for the rest. The local position checked below means nothing without
        // the right parent.
        const engine::Transform* expectedParent = o->Movable ? monkey.Bone.Get() : &monkey.GetTransform();
        EXPECT_EQ(o->GetTransform().GetParent(), expectedParent);
        EXPECT_NEAR(Vector2::Distance(Local(*o), o->TargetPosition), 0, 0.01f);
        EXPECT_EQ(o->View->GetDepth(), o->TargetDepth);
    }
    EXPECT_EQ(placed, 12);
    // The full list of looks that may change. A sprite not found here has to keep its name, so a
    // new washed look needs an entry.
    const std::map<std::string, std::string> changed{{"monkey_plate_2", "monkey_plate_2_1"},
                                                     {"monkey_cup_2", "monkey_cup_2_1"}};
    for (const auto& [was, is] : looks) {
        const auto c = changed.find(was);
        EXPECT_EQ(is, c == changed.end() ? was : c->second) << was;
    }
    EXPECT_EQ(movable.size(), 4u) << "each monkey works with one object in its hand";
    EXPECT_EQ(world.LogCount(engine::LogLevel::Warning), 0u) << "every washed look exists";
}

// A held object stays in the monkey's hand while the arm works: it moves with the bone and
// keeps its place on it.
TEST_F(MonkeyTest, AMovableObjectFollowsTheMonkeysBoneAfterItIsPlaced) {
    Open();
    world.StepSeconds(0.5);
    MonkeyItem* held = nullptr;
    // Places objects until a Movable one turns up, so the test does not depend on which objects
    // are dealt first. PlaceOne gives null once nothing is waiting.
    for (int n = 0; n < 12 && !held; ++n) {
        MonkeyItem* o = PlaceOne();
        ASSERT_NE(o, nullptr);
        if (o->Movable) held = o;
        world.StepSeconds(0.4);
    }
    ASSERT_NE(held, nullptr);
    const Monkey& monkey = MonkeyOf(held->Type);
    world.StepSeconds(1.0); // the hop of taking it is over, the work goes on
    // Start values far outside the page, so the first frame replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 180; ++i) {
        world.StepFrames(1);
        Vector3 bone;
        float turn = 0;
        ASSERT_TRUE(monkey.Skeleton->TryGetBoneWorld("hand", bone, turn));
        const Vector3 at = held->GetTransform().GetPosition();
        // The offset is taken in world space but compared with TargetPosition, which is local to
        // the bone. The check thus also demands that no turn or scale of the bone shifts the
        // object by more than half a unit.
        const Vector3 offset = at - bone;
        EXPECT_NEAR(offset.x, held->TargetPosition.x, 0.5f) << "frame " << i;
        EXPECT_NEAR(offset.y, held->TargetPosition.y, 0.5f) << "frame " << i;
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
    }
    // An arm that stands still would pass the loop above, so the object also has to travel more
    // than 20 units up and down.
    EXPECT_GT(highest - lowest, 20) << "the hand really moves it";
}

TEST_F(MonkeyTest, APlacedObjectMakesTheNextHiddenOneGrowInItsPlaceAndTheLastDropEndsTheLevel) {
    // Difficulty 1 and level 7. The level number comes back below in the log line and in the level
    // flag.
    Open(1, 7);
    world.StepSeconds(0.5);
    // Twelve objects on four places leave eight hidden, so exactly eight drops can bring a new one
    // forward.
    for (int n = 0; n < 8; ++n) {
        MonkeyItem* o = Waiting().front();
        const Vector2 place = o->GetStartPosition();
        const std::set<std::string> before = Sprites(Waiting());
        // The next object has to be found before the drag, because the drop itself shows it and it
        // would no longer count as hidden.
        MonkeyItem* next = nullptr;
        for (const auto& item : page->Items)
            if (!item->GetShow()) {
                next = dynamic_cast<MonkeyItem*>(item.Get());
                break;
            }
        DragTo(*o, MonkeyOf(o->Type).GetPosition());
        ASSERT_TRUE(o->IsSnap);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->GetShow()) << "the first hidden one comes next, drop " << n;
        EXPECT_EQ(next->GetStartPosition(), place);
        // Read right after the drop, while the growing has only begun. After another 0.6 seconds
        // the scale has to be 1.
        EXPECT_LT(next->GetTransform().GetLocalScale().x, 0.2f) << "it grows from nothing";
        world.StepSeconds(0.6);
        EXPECT_NEAR(next->GetTransform().GetLocalScale().x, 1, 1e-3f);
    }
    // Twelve objects on four places: nothing is hidden any more.
    ASSERT_EQ(Waiting().size(), 4u);
    // Places three of the last four objects; the number waiting falls 3, 2, 1. One is kept back to
    // show that the level is not done before the final drop.
    for (int n = 0; n < 3; ++n) {
        PlaceOne();
        world.StepSeconds(0.3);
        EXPECT_EQ(Waiting().size(), 3u - static_cast<std::size_t>(n)) << "nothing new in its place";
    }
    EXPECT_FALSE(world.LogContains("of monkey done"));
    PlaceOne();
    EXPECT_TRUE(world.LogContains("Level 7 of monkey done"));
    // Finishing the level pays one unit of currency and sets the flag of the level that was
    // opened.
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(7));
    for (const auto& m : page->Monkeys) EXPECT_EQ(Playing(*m), Monkey::CheerAnimation);
    // Brackets the two-second stay: at 1.9 seconds after the last drop the page is still active,
    // at 2.7 seconds it has been left.
    world.StepSeconds(1.9);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for two seconds";
    world.StepSeconds(0.8);
    EXPECT_NE(Nav().ActivePage(), page);
}

// The monkeys answer the child: lifting an object makes them all hold out their hands; the one
// that takes it hops, and then every monkey goes back to its work.
TEST_F(MonkeyTest, TheMonkeysHoldOutTheirHandsWhileAnObjectIsCarriedAndTheTakerHops) {
    Open();
    world.StepSeconds(0.5);
    MonkeyItem* o = Waiting().front();
    const Vector2 from = Screen(o->GetStartPosition());
    const Vector2 to = Screen(MonkeyOf(o->Type).GetPosition());
    // The touch is driven step by step instead of through DragTo, because the animations have to
    // be read while the object is still held.
    world.Press(from);
    world.StepFrames(2);
    // Ten equal steps; the last has the factor 10 / 10 and lands exactly on the monkey, so the
    // release happens where the finger already is.
    for (int i = 1; i <= 10; ++i) {
        world.Move(from + (to - from) * (static_cast<float>(i) / 10));
        world.StepFrames(1);
    }
    for (const auto& m : page->Monkeys) EXPECT_EQ(Playing(*m), Monkey::WatchAnimation);
    world.Release(to);
    world.StepFrames(1);
    ASSERT_TRUE(o->IsSnap);
    // One frame after the release only the monkey of the object's kind hops; the other three are
    // back at work at once.
    for (const auto& m : page->Monkeys)
        EXPECT_EQ(Playing(*m), m->Type == o->Type ? Monkey::TakeAnimation : m->IdleAnimation);
    world.StepSeconds(1);
    for (const auto& m : page->Monkeys) EXPECT_EQ(Playing(*m), m->IdleAnimation);
}

TEST_F(MonkeyTest, ThreeSecondsInTheHandDragsACopyOfAWaitingObjectToTheMonkeyOfItsKind) {
    Open();
    const double opened = world.Scene().GetTime().TimeSinceStart();
    // No time passes between the two clock readings, so this steps the full 2.9 seconds. The 0.2
    // seconds that follow bring the wait to 3.1 and over the limit.
    world.StepSeconds(2.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.2);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    // The hint is expected to pick the first shown, unplaced entry of page->Items, so the same
    // search is repeated here to know which object to compare with.
    MonkeyItem* first = nullptr;
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<MonkeyItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    // The hand has to run from that object's start place to the monkey of its kind, the drag that
    // would be accepted.
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, MonkeyOf(first->Type).GetPosition());
}

TEST_F(MonkeyTest, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open();
    world.StepSeconds(0.5);
    for (int n = 0; n < 5; ++n) {
        PlaceOne();
        world.StepSeconds(0.6);
    }
    // Refs and not plain pointers, because the objects are gone when they are looked at again. A
    // Ref then tests false, where a plain pointer would dangle.
    std::vector<engine::Ref<MonkeyItem>> before;
    for (MonkeyItem* x : Objects()) before.emplace_back(x);
    Nav().GoBack();
    // Puts other music on between the two visits, so the page has to start its own again. That is
    // why meadow_ambience is expected to have started twice in the end.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music");
    world.StepSeconds(1);
    EXPECT_TRUE(page->Items.empty());
    for (const auto& x : before) EXPECT_FALSE(x) << "the objects went with the page";
    Open();
    world.StepSeconds(0.5);
    EXPECT_EQ(Objects().size(), 12u);
    EXPECT_EQ(Waiting().size(), 4u);
    for (MonkeyItem* x : Objects()) {
        EXPECT_FALSE(x->IsSnap);
        // The washed looks end in "_1", as in monkey_cup_2_1, so finding that text would mean a
        // dish kept its look from the first visit.
        EXPECT_EQ(x->View->GetSpriteName().find("_1"), std::string::npos) << "every dish dirty again";
    }
    for (const auto& m : page->Monkeys) {
        // Placed objects hang on the monkeys and not in ItemsContainer, so leftovers are searched
        // for under each monkey separately.
        std::vector<MonkeyItem*> kept;
        m->GetSceneObject().GetComponentsInChildren<MonkeyItem>(kept, true);
        EXPECT_EQ(kept.size(), 0u) << "no object left on a monkey";
        EXPECT_EQ(Playing(*m), m->IdleAnimation);
    }
    EXPECT_EQ(Started("meadow_ambience"), 2u);
}

} // namespace

#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelMapScene.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/scene/ActivityFinishScene.h"
#include "game/sorting-core/ActivityFinish.h"

namespace {

// Builds the level map beside the page and compares target pages by address, so the map has to
// link to the very page that is already in the scene.
TEST(MonkeyOnTheMap, TheMapsMonkeyRowOpensThisPage) {
    monkeytest::MonkeyWorld w;
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &w.world.Log();
    art.textures = std::make_shared<engine::TextureCache>(art.files, w.world.Log());
    // The map gets the Gallery and Popups atlases as well, which MonkeyWorld does not load for the
    // page alone.
    art.gallery = art.MakeAtlas("Gallery");
    art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
    art.popups = art.MakeAtlas("Art/Popups");
    game::LevelSelectionPage& map = game::LevelMapScene::Build(w.world.Scene(), w.app->GetSceneObject(), art);
    ASSERT_EQ(map.LevelsButtons.size(), 35u);
    std::vector<int> rows;
    for (std::size_t i = 0; i < map.LevelsButtons.size(); ++i)
        if (map.LevelsButtons[i]->TargetGamePage.Get() == w.page) rows.push_back(static_cast<int>(i));
    // The whole list is compared, so a second row opening the same page fails just like a missing
    // one.
    EXPECT_EQ(rows, (std::vector<int>{7}));
    // Records that some row did report having no page. Without such a line the check inside the
    // loop would pass on an empty search.
    bool said = false;
    for (const std::string& line : w.world.LastLogLines(50)) {
        if (line.find("no page yet") == std::string::npos) continue;
        said = true;
        EXPECT_EQ(line.find("monkey"), std::string::npos) << line;
    }
    EXPECT_TRUE(said);
}

// The rides run on the grass in front of the monkeys, well below their feet, on screen.
TEST_F(MonkeyTest, TheGroundRidesRunOnTheGrassBelowTheMonkeysWithinWhatEveryScreenShows) {
    game::SceneArt art;
    art.resources = SORTING_GAME_RESOURCES;
    art.files = std::make_shared<engine::DiskFileSource>();
    art.log = &world.Log();
    page->ActivityFinishTemplate = game::ActivityFinishScene::Build(art);
    Open();
    ASSERT_TRUE(page->RideGroundY.has_value());
    // Starts far above the page, and the loop keeps the lowest feet. Layout y grows upwards, so
    // the smallest value is the lowest.
    float lowestFeet = 1e9f;
    for (const auto& m : page->Monkeys)
        lowestFeet = std::min(lowestFeet, m->GetPosition().y - game::monkey::MonkeyPageScene::FeetBelow);
    page->GoBack(0.1f);
    world.StepSeconds(0.2);
    game::ActivityFinish* finish = page->GetActivityFinish();
    ASSERT_NE(finish, nullptr);
    // Indexes into ActivityFinish::Animations. Entries 1, 4 and 5 are left out and are not held to
    // the ground line.
    for (const int ride : {0, 2, 3, 6, 7, 8, 9}) {
        finish->Show(0, ride);
        world.StepFrames(1);
        engine::Rect pose;
        ASSERT_TRUE(finish->Skeleton->TryGetPoseBounds(pose));
        // The pose bounds are relative to the skeleton, so its own height is added before
        // comparing with RideGroundY.
        const float lowest = finish->Skeleton->GetTransform().GetLocalPosition().y + pose.y;
        const char* name = game::ActivityFinish::Animations[static_cast<std::size_t>(ride)];
        EXPECT_NEAR(lowest, *page->RideGroundY, 20) << name << " stands on the grass";
        // It rolls along in front of the monkeys and their boxes, its wheels on the grass below them.
        EXPECT_LT(lowest, lowestFeet - 300) << name << " rides in front of the monkeys";
        // The layout's y runs from -768 at the bottom of this 1536-high screen, so the limit of
        // -576 lies 192 units above that edge.
        EXPECT_GT(lowest, -576) << name << " stays on the screen";
    }
}

} // namespace
