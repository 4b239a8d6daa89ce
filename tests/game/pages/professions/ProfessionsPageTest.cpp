/*
 * Plays the professions page from the outside: things are dragged or tapped at screen points, time
 * is stepped by hand, and then the page, its workers, its things, the started sounds and the log
 * are read back. A test begins by navigating to the page and stepping until its Items are filled,
 * and it takes what can be dragged from Waiting(), which follows the order of Items. The result of
 * a drop is read from IsSnap straight after the drag, while glides, growth and animation changes
 * need further steps before they can be checked. WorkerOf links a thing to its worker through the
 * trade they share.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "game/pages/professions/ProfessionsLayout.h"
#include "tests/game/pages/professions/ProfessionsWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using engine::Vector2;
using game::professions::ProfessionItem;
using game::professions::ProfessionsLayout;
using game::professions::ProfessionsPage;
using game::professions::Worker;

namespace {

// The world is a base class, so each TEST_F gets its own page and calls the helpers such as Open
// and Waiting unqualified. The same world can also be built as a plain object, as the table of
// drop cases does.
struct ProfessionsTest : testing::Test, professionstest::ProfessionsWorld {};

// A set hides repeats, so comparing sprite names shows a thing twice only together with a check on
// the number of things.
std::set<std::string> Sprites(const std::vector<ProfessionItem*>& things) {
    std::set<std::string> names;
    for (const ProfessionItem* t : things) names.insert(t->View->GetSpriteName());
    return names;
}

// World coordinates let a bone and the thing hanging under it be compared directly. Local gives
// positions relative to the parent, which are not comparable between different parents.
Vector2 WorldXY(const engine::Transform& t) {
    const engine::Vector3 p = t.GetPosition();
    return {p.x, p.y};
}

TEST_F(ProfessionsTest, FourWorkersOfTheFourTradesStandAtTheirPlacesAndFourThingsWait) {
    Open();
    const ProfessionsLayout layout = ProfessionsLayout::BuiltIn();
    ASSERT_EQ(page->GetWorkers().size(), 4u);
    std::vector<int> trades = Order();
    // Sorting removes the random order, so the comparison fails only on a missing or doubled
    // trade.
    std::sort(trades.begin(), trades.end());
    EXPECT_EQ(trades, (std::vector<int>{0, 1, 2, 3})) << "one worker of each trade";
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page->GetWorkers()[i]->Position, page->StartWorkersPositions[i]);
        // The Position field and the transform are checked separately because drops are aimed at
        // Position while the transform decides where the worker stands.
        EXPECT_EQ(Local(*page->GetWorkers()[i]), page->StartWorkersPositions[i]);
    }
    ASSERT_EQ(Things().size(), layout.Things.size());
    std::set<std::string> expected;
    for (const ProfessionsLayout::ThingTemplate& t : layout.Things) expected.insert(t.sprite);
    EXPECT_EQ(Sprites(Things()), expected) << "each template once, none twice";
    // Index i of Waiting() is expected to stand at index i of the start places, so the order of
    // Items matters here, not just the number shown.
    const auto waiting = Waiting();
    ASSERT_EQ(waiting.size(), page->StartItemsPositions.size());
    for (std::size_t i = 0; i < waiting.size(); ++i)
        EXPECT_EQ(Local(*waiting[i]), page->StartItemsPositions[i]);
    EXPECT_EQ(Started("meadow_ambience"), 1u);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
}

// The order is drawn at every visit: over a handful of visits the same page shows more than one.
// Each visit still has one worker of each trade, and they idle out of step.
TEST_F(ProfessionsTest, TheWorkersStandInANewRandomOrderOnEachVisit) {
    // With 24 possible orders, all equally likely, six visits would all agree about once in eight
    // million runs (24 to the fifth power), so the check at the end practically never fails by
    // chance.
    std::set<std::vector<int>> orders;
    for (int visit = 0; visit < 6; ++visit) {
        Open();
        const std::vector<int> order = Order();
        ASSERT_EQ(std::set<int>(order.begin(), order.end()).size(), 4u) << "visit " << visit;
        orders.insert(order);
        std::set<float> moments;
        // Distinct track times are collected, so a single value would mean that the workers move
        // in step. A worker with no current animation adds nothing.
        for (const auto& w : page->GetWorkers())
            if (auto entry = w->Skeleton->GetCurrent(0)) moments.insert(entry->GetTrackTime());
        EXPECT_GT(moments.size(), 1u) << "the idles start at random moments";
        Leave();
    }
    EXPECT_GT(orders.size(), 1u);
}

// A worker takes a thing of its own trade let go within 250 units on both axes, strictly; any
// other drop glides back to the thing's place and sinks to the default depth.
TEST(ProfessionsCases, AThingIsTakenOnlyByTheWorkerOfItsTradeWithinItsReach) {
    // The offset is counted in layout units from the worker's Position, and placed is the expected
    // result of the drop.
    struct Case {
        const char* what;
        bool ownTrade;
        Vector2 offset;
        bool placed;
    };
    // The pairs 249 and 250 pin the strict edge. The corner (-249, -249) lies about 352 units from
    // the centre, so it is accepted only when each axis is tested by itself and not the distance.
    const Case cases[] = {
        {"own worker, centre", true, {0, 0}, true},
        {"own worker, just inside to the right", true, {249, 0}, true},
        {"own worker, on the left edge", true, {-250, 0}, false},
        {"own worker, just inside above", true, {0, 249}, true},
        {"own worker, on the lower edge", true, {0, -250}, false},
        {"own worker, just inside a corner", true, {-249, -249}, true},
        {"another trade's worker, centre", false, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so the sound counts start from zero and no earlier drop
        // changes which thing waits first.
        professionstest::ProfessionsWorld w;
        w.Open();
        ProfessionItem* t = w.Waiting().front();
        // The remainder keeps the neighbouring trade in range: trade 3 becomes (3 + 1) % 4 = 0.
        const auto trade = c.ownTrade ? t->Profession
                                      : static_cast<ProfessionsPage::Profession>((static_cast<int>(t->Profession) + 1) % 4);
        const Vector2 target = w.WorkerOf(trade).Position;
        const Vector2 place = t->GetStartPosition();
        w.DragTo(*t, target + c.offset);
        // The page has decided by the time the drag ends; only the way back takes time, hence the
        // step before the other checks.
        EXPECT_EQ(t->IsSnap, c.placed);
        w.world.StepSeconds(0.7);
        if (c.placed) {
            EXPECT_EQ(w.Started("right_answer"), 1u);
            EXPECT_EQ(w.Started("item_back"), 0u);
        } else {
            EXPECT_EQ(w.Local(*t), place) << "back at its place";
            // The local position means the old place only if the thing hangs under the items
            // container again, so the parent is checked as well.
            EXPECT_EQ(&t->GetTransform().GetParent()->GetSceneObject(), &w.page->ItemsContainer->GetSceneObject());
            EXPECT_EQ(t->View->GetDepth(), game::ItemBase::DefaultDepth);
            EXPECT_EQ(w.Started("right_answer"), 0u);
            EXPECT_EQ(w.Started("item_back"), 1u);
        }
    }
}

// Every thing of the game, placed: head things ride on the head bone, hand things on the hand
// bone (the builder's, painter's and gardener's tools in their "_1" held look, the diver's
// flipper as it is), the rest stand beside the worker; each at its worker's place for its kind.
// As the worker breathes and sways, what it holds keeps its place on the moving bone.
TEST_F(ProfessionsTest, EachThingGoesToItsPlaceOnTheWorkerAndFollowsItsBones) {
    Open();
    int placed = 0;
    std::set<std::string> heldLooks;
    // The loop ends when nothing waits. Each accepted drop takes its thing out of Waiting(), and
    // the ASSERT on IsSnap leaves the test on a refused one, which would otherwise be tried for
    // ever.
    while (ProfessionItem* t = Waiting().empty() ? nullptr : Waiting().front()) {
        Worker& worker = WorkerOf(t->Profession);
        // The name is taken before the drop because a hand thing may change its sprite when
        // placed, for example from professions_hammer to professions_hammer_1.
        const std::string sprite = t->View->GetSpriteName();
        DragTo(*t, worker.Position);
        ASSERT_TRUE(t->IsSnap) << sprite;
        ++placed;
        world.StepSeconds(0.3);
        SCOPED_TRACE(sprite);
        const auto type = t->Type;
        const engine::Transform* expectedParent = type == ProfessionItem::PlaceType::Head   ? worker.HeadBone.Get()
                                                  : type == ProfessionItem::PlaceType::Hand ? worker.HandBone.Get()
                                                                                            : worker.Beside.Get();
        EXPECT_EQ(t->GetTransform().GetParent(), expectedParent);
        // The numeric value of the place type is the index into the worker's Data, so the order of
        // the enum and the order of the Data entries must stay in agreement.
        const game::professions::ProfessionData& data = worker.Data[static_cast<std::size_t>(type)];
        EXPECT_NEAR(Vector2::Distance(Local(*t), data.Position), 0, 0.01f);
        EXPECT_NEAR(t->GetTransform().GetLocalEulerAngles().z, static_cast<float>(data.RotationZ), 0.01f);
        EXPECT_EQ(t->View->GetDepth(), t->TargetDepth);
        const bool heldLook = type == ProfessionItem::PlaceType::Hand && t->Profession != ProfessionsPage::Profession::Diving;
        EXPECT_EQ(t->View->GetSpriteName(), heldLook ? sprite + "_1" : sprite);
        if (heldLook) heldLooks.insert(t->View->GetSpriteName());
        // Things beside the worker hang on no bone, so their checks end here, after parent, pose,
        // depth and look.
        if (type == ProfessionItem::PlaceType::None) continue;
        // Over a second of the worker's animation the bone moves, and the thing with it.
        const engine::Transform& bone = *expectedParent;
        const Vector2 boneBefore = WorldXY(bone);
        const Vector2 thingBefore = WorldXY(t->GetTransform());
        // The distance to the bone is compared, not the offset, because a turning bone swings the
        // thing around it while the distance stays the same.
        const float reach = Vector2::Distance(thingBefore, boneBefore);
        float moved = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.StepFrames(1);
            {
                engine::Vector3 bonePosition;
                float boneTurn = 0;
                const char* boneName = type == ProfessionItem::PlaceType::Head ? "head" : "hand";
                // The skeleton is asked for the bone directly, so the transform that carries the
                // thing is itself checked against the animation.
                ASSERT_TRUE(worker.Skeleton->TryGetBoneWorld(boneName, bonePosition, boneTurn));
                EXPECT_NEAR(Vector2::Distance(WorldXY(bone), {bonePosition.x, bonePosition.y}), 0, 0.5f);
            }
            EXPECT_NEAR(Vector2::Distance(WorldXY(t->GetTransform()), WorldXY(bone)), reach, 0.5f);
            // The greatest displacement is kept because a swaying bone may be back near its start
            // on the last frame.
            moved = std::max(moved, Vector2::Distance(WorldXY(t->GetTransform()), thingBefore));
        }
        EXPECT_GT(moved, 1.0f) << "the thing moves with the animated bone";
    }
    EXPECT_EQ(placed, 12);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
    EXPECT_EQ(heldLooks, (std::set<std::string>{"professions_hammer_1", "professions_paintbrush_1",
                                                "professions_watering_can_1"}));
}

// Four of the twelve things show at first, so the first 12 - 4 = 8 drops each bring out a hidden
// one and the last four bring none.
TEST_F(ProfessionsTest, APlacedThingMakesAHiddenOneGrowInItsPlaceAndTheLastDropEndsTheLevel) {
    Open();
    for (int n = 0; n < 8; ++n) {
        // The names before the drop identify the newcomer: it is the waiting thing whose sprite is
        // not among them. This works because no two things share a sprite.
        const std::set<std::string> before = Sprites(Waiting());
        ProfessionItem* t = Waiting().front();
        const Vector2 place = t->GetStartPosition();
        PlaceNext();
        ASSERT_TRUE(t->IsSnap);
        ProfessionItem* fresh = nullptr;
        for (ProfessionItem* w : Waiting())
            if (!before.count(w->View->GetSpriteName())) fresh = w;
        ASSERT_NE(fresh, nullptr) << "drop " << n;
        EXPECT_EQ(fresh->GetStartPosition(), place);
        // The scale is read without any step after the drop, while the growth has barely begun;
        // the full size is checked 0.6 seconds later.
        EXPECT_LT(fresh->GetTransform().GetLocalScale().x, 0.2f) << "it grows from nothing";
        world.StepSeconds(0.6);
        EXPECT_NEAR(fresh->GetTransform().GetLocalScale().x, 1, 1e-3f);
    }
    // Twelve things on four places: nothing is hidden any more.
    ASSERT_EQ(Waiting().size(), 4u);
    for (int n = 0; n < 3; ++n) {
        PlaceNext();
        world.StepSeconds(0.3);
        EXPECT_EQ(Waiting().size(), 3u - static_cast<std::size_t>(n)) << "nothing new in its place";
    }
    // One thing still waits here, so this shows that the level does not end a drop too early.
    EXPECT_FALSE(world.LogContains("of professions done"));
    PlaceNext();
    EXPECT_TRUE(world.LogContains("Level 13 of professions done"));
    // The coin and the level flag are read with no step after the last drop, so they must be
    // stored at once and not when the page closes.
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(13));
    world.StepSeconds(0.5);
    for (const auto& w : page->GetWorkers()) {
        ASSERT_TRUE(w->Skeleton->GetCurrent(0));
        EXPECT_EQ(w->Skeleton->GetCurrent(0)->GetAnimationName(), Worker::CheerAnimationName);
    }
    // Together with the half second above this makes 1.9 seconds since the last drop, just short
    // of the two; the next step brings it to 2.7, when the page must be gone.
    world.StepSeconds(1.4);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays for two seconds";
    world.StepSeconds(0.8);
    EXPECT_NE(Nav().ActivePage(), page);
}

// A worker given a thing hops with joy once and goes back to its idle.
TEST_F(ProfessionsTest, AWorkerTakingAThingIsGladForAMomentAndThenIdlesAgain) {
    Open();
    ProfessionItem* t = Waiting().front();
    // The worker is looked up before the drop. PlaceNext also takes the front of Waiting(), so it
    // gives the thing to this very worker.
    Worker& worker = WorkerOf(t->Profession);
    PlaceNext();
    ASSERT_TRUE(worker.Skeleton->GetCurrent(0));
    EXPECT_EQ(worker.Skeleton->GetCurrent(0)->GetAnimationName(), Worker::HappyAnimationName);
    world.StepSeconds(1.2);
    EXPECT_EQ(worker.Skeleton->GetCurrent(0)->GetAnimationName(), Worker::IdleAnimationName);
    EXPECT_TRUE(worker.Skeleton->GetCurrent(0)->GetLoop());
}

TEST_F(ProfessionsTest, ThreeSecondsInTheHandDragsACopyOfAWaitingThingToTheWorkerOfItsTrade) {
    // The page is opened by hand because Open() steps another half second after the things appear,
    // which would shift the timing: here the hint must be absent at 2.8 seconds and present at
    // 3.2.
    Nav().NavigateTo(*page, std::any(std::string("13 1")));
    for (int i = 0; i < 600 && page->Items.empty(); ++i) world.StepFrames(1);
    world.StepSeconds(2.8);
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.4);
    game::ItemBase* ghost = page->HintController->HandHintObj.Get();
    ASSERT_NE(ghost, nullptr);
    ProfessionItem* first = nullptr;
    // The hint is expected to choose the first shown and unplaced entry of Items, the same order
    // that Waiting() uses.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<ProfessionItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ghost->View->GetSpriteName(), first->View->GetSpriteName());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, WorkerOf(first->Profession).Position);
}

TEST_F(ProfessionsTest, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open();
    PlaceNext();
    PlaceNext();
    world.StepSeconds(1);
    // A Ref tests false once its object is gone, which a raw pointer could not tell, so both lists
    // are taken as Refs before the page is left.
    std::vector<engine::Ref<ProfessionItem>> before;
    for (ProfessionItem* x : Things()) before.emplace_back(x);
    std::vector<engine::Ref<Worker>> workersBefore(page->GetWorkers().begin(), page->GetWorkers().end());
    Leave();
    EXPECT_TRUE(page->Items.empty());
    EXPECT_TRUE(page->GetWorkers().empty());
    for (const auto& x : before) EXPECT_FALSE(x) << "the things went with the page";
    for (const auto& w : workersBefore) EXPECT_FALSE(w) << "the workers went with the page";
    EXPECT_EQ(page->WorkersContainer->GetChildCount(), 0);
    Open();
    EXPECT_EQ(page->GetWorkers().size(), 4u);
    // Exactly four children means that no worker of the first visit stayed behind in the
    // container.
    EXPECT_EQ(page->WorkersContainer->GetChildCount(), 4);
    EXPECT_EQ(Things().size(), 12u);
    EXPECT_EQ(Waiting().size(), 4u);
    for (ProfessionItem* x : Things()) {
        EXPECT_FALSE(x->IsSnap);
        EXPECT_EQ(x->View->GetSpriteName().find("_1"), std::string::npos) << "no tool starts in its held look";
    }
    // The count runs over both visits, so two means one start for each. Leave() puts the menu
    // music on in between.
    EXPECT_EQ(Started("meadow_ambience"), 2u);
}

// Tap to place: a tap over the right worker places the lifted thing; a tap on the meadow
// between the workers and the path puts it back.
TEST_F(ProfessionsTest, TapToPlaceTriesTheThingOnlyOverAWorker) {
    // The option is set before the page opens, so the page is in tap mode from its start.
    app->AppOptions->SetTapToPlace(true);
    Open();
    ProfessionItem* t = Waiting().front();
    world.Tap(Screen(t->GetStartPosition()));
    world.StepSeconds(0.3);
    ASSERT_TRUE(page->IsItemLifted());
    // Layout point (0, -200) becomes screen point (1280, 568). The tap is no drop on a worker, so
    // the thing must glide back, and the full second lets it arrive before it is tapped there
    // again.
    world.Tap(Screen({0, -200}));
    world.StepSeconds(1);
    EXPECT_FALSE(t->IsSnap);
    EXPECT_EQ(Local(*t), t->GetStartPosition());
    world.Tap(Screen(t->GetStartPosition()));
    world.StepSeconds(0.3);
    world.Tap(Screen(WorkerOf(t->Profession).Position));
    world.StepSeconds(1);
    EXPECT_TRUE(t->IsSnap);
}

} // namespace
