/*
 * Pins down the rules of a draggable item: which points hit it, which targets it reaches, how it
 * glides to a target or back to its start, and how its draw order changes. The first fixture uses
 * an item sized by a sprite, the second one sized by a setting and drawn by a skeleton. Glides run
 * over time and report through callbacks, so the tests step the world and compare the state
 * before, during and after. Exact edge values are tested on purpose, as a change from < to <=
 * would alter play.
 */
#include "game/sorting-core/ItemBase.h"

#include "engine/ui/UISprite.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

// One 100 x 80 item resting at (10, 20) under a plain container.
struct Item : testing::Test, sortingtest::SortingWorld {
    game::ItemBase* item = nullptr;

    Item() {
        world.Scene().Load();
        engine::SceneObject& container = world.Scene().CreateObject("Items");
        engine::SceneObject& object = world.Scene().CreateObject("Item", &container.GetTransform());
        item = &object.AddComponent<game::ItemBase>();
        auto& view = world.Scene()
                         .CreateObject("View", &object.GetTransform())
                         .AddComponent<engine::UISprite>();
        view.SetDimensions(100, 80);
        item->View = view;
        // Init hides the item, so SetShow has to come after it.
        item->Init();
        item->SetShow(true);
        // MoveBack later returns the item to this point.
        item->SetStartPosition({10, 20});
    }
    Vector2 Position() const {
        const auto p = item->GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
};

// Half of 100 x 80 around (10, 20) gives x from -40 to 60 and y from -20 to 60. The lower bound of
// each range is excluded and the upper one included, so of two items side by side only one is hit
// on their shared edge.
TEST_F(Item, PickTestLeftAndLowerEdgesAreOutsideRightAndUpperInside) {
    struct Case {
        Vector2 point;
        bool on;
    };
    for (const Case& c : std::vector<Case>{{{-40, 20}, false},
                                           {{-39.9f, 20}, true},
                                           {{60, 20}, true},
                                           {{60.1f, 20}, false},
                                           {{10, -20}, false},
                                           {{10, 60}, true},
                                           {{10, 60.1f}, false},
                                           {{10, 20}, true}})
        EXPECT_EQ(item->IsNearly(c.point), c.on) << c.point.x << ", " << c.point.y;
}

// A target is in reach when the drop is less than 300 away in x and less than 200 in y. This is a
// box and not a circle: (299, 199) matches although it is about 359 from the target.
TEST_F(Item, TargetReachIsStrictAndTheFirstTargetInTheListWins) {
    struct Case {
        Vector2 drop;
        bool match;
    };
    for (const Case& c : std::vector<Case>{{{299, 199}, true},
                                           {{-299, -199}, true},
                                           {{300, 0}, false},
                                           {{0, 200}, false},
                                           {{-300, 0}, false}}) {
        // A marker that no target here uses, so the check below can tell a written TargetPosition
        // from an untouched one. A match stores 0, a miss must leave -1.
        item->TargetPosition = {-1, -1};
        EXPECT_EQ(item->IsNearlyToTargetPosition(c.drop, {{0, 0}}), c.match)
            << c.drop.x << ", " << c.drop.y;
        EXPECT_EQ(item->TargetPosition.x, c.match ? 0.0f : -1.0f);
    }

    // The targets are 900, 100 and 50 away. The last is the nearest, but the search stops at the
    // first one in reach, so the order of the list matters.
    EXPECT_TRUE(item->IsNearlyToTargetPosition({100, 0}, {{1000, 0}, {200, 0}, {150, 0}}));
    EXPECT_EQ(item->TargetPosition.x, 200.0f)
        << "both 200 and 150 are in reach; the earlier one wins";
}

TEST_F(Item, ASnappedItemNeverMatchesAndLandsWithTheBurstThenTheCompletion) {
    std::vector<std::string> journal;
    item->ShowParticle = [&](engine::Transform&) { journal.push_back("burst"); };
    item->SnapOnTargetPosition({200, 100}, 0.3f, 7, true, true, [&] { journal.push_back("done"); });
    EXPECT_TRUE(item->IsSnap);
    EXPECT_EQ(item->View->GetDepth(), 7) << "the depth is set at once, not after the glide";
    // Even a drop exactly on the target is refused, because an item that has been placed must not
    // be matched a second time.
    EXPECT_FALSE(item->IsNearlyToTargetPosition({200, 100}, {{200, 100}}));
    EXPECT_TRUE(journal.empty());

    // Long enough for the 0.3 s glide and the settling of the scale after it.
    world.StepSeconds(0.6);
    // The order matters as well as the calls: the burst starts before the completion is reported.
    EXPECT_EQ(journal, (std::vector<std::string>{"burst", "done"}));
    EXPECT_EQ(Position().x, 200.0f);
    EXPECT_EQ(Position().y, 100.0f);
    EXPECT_NEAR(item->GetTransform().GetLocalScale().x, 1.0f, 1e-4f)
        << "settled to its normal size";
}

TEST_F(Item, AWrongDropFartherThanFiftyUnitsPlaysTheMoveBackSound) {
    struct Case {
        float distance;
        std::size_t sounds;
    };
    for (const Case& c : std::vector<Case>{{30, 0}, {60, 1}}) {
        // Both cases run in the same world and the started sounds add up, so each case compares
        // with the count before it.
        const std::size_t before = Started("item_back");
        item->GetTransform().SetLocalPosition({10 + c.distance, 20, 0});
        // Enlarged like an item being carried, so that the return to normal size can be seen.
        item->GetTransform().SetLocalScale({1.2f, 1.2f, 0});
        int completions = 0;
        item->MoveBack([&] { ++completions; });
        EXPECT_TRUE(item->MovingBack);
        // MovingBack must hold for the whole 0.4 s glide; it is checked at 0.2 s and again at 0.5
        // s, when it has to be cleared.
        world.StepSeconds(0.2);
        EXPECT_TRUE(item->MovingBack) << "still gliding after 0.2 s of 0.4 s";
        world.StepSeconds(0.3);
        EXPECT_FALSE(item->MovingBack);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Position().x, 10.0f);
        EXPECT_EQ(Started("item_back") - before, c.sounds) << "distance " << c.distance;
        world.StepSeconds(0.6);
        EXPECT_NEAR(item->GetTransform().GetLocalScale().x, 1.0f, 1e-4f)
            << "the settle zoom back to 1";
    }
}

// The item already lies on its start, so there is no distance to glide. The completion must run
// all the same, or a caller waiting for it would never go on.
TEST_F(Item, ADropOnTheStartReturnsAtOnceAndStillCompletes) {
    int completions = 0;
    item->MoveBack([&] { ++completions; });
    world.StepFrames(3);
    EXPECT_FALSE(item->MovingBack);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Started("item_back"), 0u);
}

// The limit is half the screen less half the item: 500 - 50 = 450 in x and 400 - 40 = 360 in y.
// Each axis is limited by itself, so the second move is cut from -451 to -450 while 359 stays as
// it is.
TEST_F(Item, DraggedPastTheScreenEdgeTheItemStopsWithItsEdgeOnTheEdge) {
    const Vector2 screen{1000, 800};
    item->MoveTo({2000, -2000}, screen);
    EXPECT_EQ(Position().x, 450.0f);
    EXPECT_EQ(Position().y, -360.0f);
    item->MoveTo({-451, 359}, screen);
    EXPECT_EQ(Position().x, -450.0f);
    EXPECT_EQ(Position().y, 359.0f);
}

TEST_F(Item, DepthRisesWhileCarriedAndSinksBackWithTheDepthHook) {
    int hooks = 0;
    item->OnDepthChange = [&] { ++hooks; };
    item->UpDepth();
    EXPECT_EQ(item->View->GetDepth(), game::ItemBase::ActiveDepth);
    item->SetDefaultDepth();
    EXPECT_EQ(item->View->GetDepth(), game::ItemBase::DefaultDepth);
    // One call for the rise and one for the sinking back.
    EXPECT_EQ(hooks, 2);
}

TEST_F(Item, InitHidesTheItem) {
    // The fixture has already shown the item, so this second Init has to hide it again.
    item->Init();
    EXPECT_FALSE(item->GetShow());
}

} // namespace

#include "engine/anim/SkeletonAnimation.h"
#include "game/sorting-core/SkeletonItemBase.h"

namespace {

// An item drawn by a skeleton, with no sprite to take a size from. Size has to be set by hand, and
// the skeleton's sorting order stands in for the sprite's depth.
struct SkeletonItem : testing::Test, sortingtest::SortingWorld {
    game::SkeletonItemBase* item = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;

    SkeletonItem() {
        world.Scene().Load();
        engine::SceneObject& object = world.Scene().CreateObject("Alien");
        item = &object.AddComponent<game::SkeletonItemBase>();
        skeleton = &world.Scene()
                        .CreateObject("Skeleton", &object.GetTransform())
                        .AddComponent<engine::SkeletonAnimation>();
        item->Skeleton = skeleton;
        item->Size = {120, 60};
        item->SetStartPosition({0, 0});
    }
};

TEST_F(SkeletonItem, ItsSizeIsTheSettingAndItIsOrderedBySortingOrderUntilItHasLanded) {
    // 120 x 60 around the origin reaches 60 in x and 30 in y. The upper right corner still counts
    // as inside, while x = 61 is out.
    EXPECT_TRUE(item->IsNearly({60, 30}));
    EXPECT_FALSE(item->IsNearly({61, 0}));
    item->UpDepth();
    EXPECT_EQ(skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth);
    int done = 0;
    // The depth of 7 is applied only on landing here, while the sprite item takes it as soon as
    // the snap begins. IsSnap is set at once in both.
    item->SnapOnTargetPosition({200, 0}, 0.3f, 7, false, [&] { ++done; });
    EXPECT_TRUE(item->IsSnap);
    world.StepSeconds(0.15);
    EXPECT_EQ(skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth)
        << "still above the others mid-glide";
    // 0.45 s in total, past the 0.3 s glide, so the final order and the completion are both due.
    world.StepSeconds(0.3);
    EXPECT_EQ(skeleton->GetSortingOrder(), 7);
    EXPECT_EQ(done, 1);
    // The default depth can still be set after landing and replaces the 7.
    item->SetDefaultDepth();
    EXPECT_EQ(skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
}

} // namespace
