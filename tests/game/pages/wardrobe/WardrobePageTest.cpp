/*
 * Plays the wardrobe page by dragging pieces of clothing and checks the sorting, the refill of
 * start places, the finish, the hand hint and a second visit. Open returns with pieces waiting and
 * the four markers settled; DragTo or PutAway then moves a piece from its start position. A piece
 * let go near a spot of its kind lands on the first free one, and GetDisablePositions grows by
 * that spot, so the tests use this list to see what is taken. Landing takes time, so positions are
 * compared only after about 0.6 s of stepping.
 */
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/wardrobe/WardrobeWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using engine::Vector2;
using game::WardrobeItem;
using game::WardrobePage;
using wardrobetest::Name;

namespace {

struct Wardrobe : testing::Test, wardrobetest::WardrobeWorld {};

// The order matters: the markers are compared with this list index by index.
constexpr Name Kinds[] = {Name::Cap, Name::Jacket, Name::Shorts, Name::Shoes};

TEST_F(Wardrobe, EachDifficultySortsItsShareOfEveryKindBesidesOneMarkerOfEach) {
    // The count leaves the markers out and splits evenly over the four kinds: 8 gives 2 of each,
    // 12 gives 3 and 16 gives 4.
    for (const auto& [difficulty, count] : {std::pair{1, 8}, std::pair{2, 12}, std::pair{3, 16}}) {
        SCOPED_TRACE(difficulty);
        wardrobetest::WardrobeWorld w;
        w.Open(difficulty);
        EXPECT_EQ(w.page->GetItemsCount(), count);
        const auto& markers = w.page->GetMarkers();
        ASSERT_EQ(markers.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(markers[i]->ItemName, Kinds[i]);
            EXPECT_TRUE(markers[i]->IsSnap && markers[i]->GetShow());
            EXPECT_NEAR(Vector2::Distance(Local(*markers[i]), w.page->WardrobeItemsPositions[i]), 0,
                        0.01f)
                << "the marker has glided to its place";
        }
        EXPECT_EQ(w.page->GetDisablePositions(), w.page->WardrobeItemsPositions);
        const auto& sorting = w.page->GetEnableItems();
        ASSERT_EQ(sorting.size(), static_cast<std::size_t>(count));
        std::map<Name, int> byKind;
        for (const auto& piece : sorting) {
            ++byKind[piece->ItemName];
            EXPECT_EQ(std::find(markers.begin(), markers.end(), piece), markers.end())
                << "a marker is never among the pieces to sort";
        }
        for (Name kind : Kinds)
            EXPECT_EQ(byKind[kind], count / 4);
        // One waiting piece per start place, the rest hidden until a place empties.
        const auto waiting = w.Waiting();
        // With eight start places, 8 pieces are all out at once, while of 12 only 8 wait and 4
        // stay hidden.
        ASSERT_EQ(waiting.size(), std::min<std::size_t>(count, w.page->StartItemsPositions.size()));
        for (std::size_t i = 0; i < sorting.size(); ++i) {
            // Pieces come out in list order: the first ones take the start places, piece i at
            // place i, and the hidden ones follow.
            EXPECT_EQ(sorting[i]->GetShow(), i < waiting.size()) << i;
            if (i < waiting.size()) {
                EXPECT_EQ(Local(*sorting[i]), w.page->StartItemsPositions[i]);
            }
        }
    }
}

TEST_F(Wardrobe, APieceIsTakenNearAnySpotOfItsKindOnlyAndGoesToTheFirstFreeOne) {
    struct Case {
        const char* what;
        Name spotsOf;
        std::size_t spot;
        Vector2 offset;
        bool accepted;
    };
    // The reach is exclusive, 300 to the side and 200 up or down: an offset of (299, 199) is
    // taken, (300, 0) and (0, 200) are not. A spot that is already taken still counts as a place
    // to drop on.
    const Case cases[] = {
        {"on a jacket spot", Name::Jacket, 2, {0, 0}, false},
        {"on a shorts spot", Name::Shorts, 0, {0, 0}, false},
        {"just within reach of a free spot", Name::Cap, 2, {299, 199}, true},
        {"just within reach below", Name::Cap, 3, {-299, -199}, true},
        {"on the marker's taken spot", Name::Cap, 0, {0, 0}, true},
        {"at the reach's side edge", Name::Cap, 4, {300, 0}, false},
        {"at the reach's top edge", Name::Cap, 2, {0, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wardrobetest::WardrobeWorld w;
        // Difficulty 3 is used because one case drops at cap spot index 4, which needs a list of
        // five spots.
        w.Open(3);
        WardrobeItem* cap = w.FirstWaiting(Name::Cap);
        ASSERT_NE(cap, nullptr);
        const Vector2 drop = w.Spots(c.spotsOf)[c.spot] + c.offset;
        w.DragTo(*cap, drop);
        // Whether the piece is accepted is settled at the release; only its glide to the spot, or
        // back, needs the time stepped next.
        EXPECT_EQ(cap->IsSnap, c.accepted);
        w.world.StepSeconds(0.6);
        if (c.accepted) {
            // The marker holds the first cap spot: the first free one is the second.
            EXPECT_NEAR(Vector2::Distance(Local(*cap), w.Spots(Name::Cap)[1]), 0, 0.01f);
            EXPECT_EQ(w.page->GetDisablePositions().back(), w.Spots(Name::Cap)[1]);
        } else {
            EXPECT_NEAR(Vector2::Distance(Local(*cap), cap->GetStartPosition()), 0, 0.01f);
            EXPECT_EQ(w.page->GetDisablePositions().size(), 4u) << "no spot is taken";
        }
    }
}

TEST_F(Wardrobe, PiecesFillTheirSpotsInOrderAndAHiddenPiecePopsUpWhereOneLay) {
    Open(2);
    std::map<Name, std::vector<WardrobeItem*>> put;
    std::size_t done = 0;
    while (!Waiting().empty()) {
        // Asked anew each round, because a drag can bring out a hidden piece that an earlier list
        // wouldn't hold.
        WardrobeItem* piece = Waiting().front();
        const Vector2 place = piece->GetStartPosition();
        // Must be worked out before the drag, since the drag itself may show the last hidden
        // piece.
        const bool hiddenLeft = std::any_of(page->GetEnableItems().begin(),
                                            page->GetEnableItems().end(),
                                            [](const auto& p) { return !p->GetShow(); });
        PutAway(*piece);
        ++done;
        put[piece->ItemName].push_back(piece);
        if (hiddenLeft) {
            const auto waiting = Waiting();
            const auto fresh = std::find_if(waiting.begin(), waiting.end(), [&](WardrobeItem* p) {
                return p->GetStartPosition() == place;
            });
            ASSERT_NE(fresh, waiting.end()) << "a new piece where the last one lay";
            // Caught right at the release, when the new piece is still small; 0.6 s later it has
            // grown to full size.
            EXPECT_LT((*fresh)->GetTransform().GetLocalScale().x, 0.3f);
            world.StepSeconds(0.6);
            EXPECT_NEAR((*fresh)->GetTransform().GetLocalScale().x, 1, 1e-3f);
        } else {
            world.StepSeconds(0.6);
        }
    }
    EXPECT_EQ(done, 12u);
    EXPECT_EQ(Started("right_answer"), 12u);
    for (Name kind : Kinds) {
        const auto& pieces = put[kind];
        ASSERT_EQ(pieces.size(), 3u);
        // PutAway aims at the last spot each time, yet the pieces must fill the list from the
        // front. Spot 0 belongs to the marker, so the three pieces end at spots 1, 2 and 3 in the
        // order they were put away.
        const auto& spots = Spots(kind);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_NEAR(Vector2::Distance(Local(*pieces[i]), spots[i + 1]), 0, 0.01f)
                << "spot " << i + 1 << " after the marker's";
    }
    // 4 spots held by markers and 12 by sorted pieces.
    EXPECT_EQ(page->GetDisablePositions().size(), 16u);
}

TEST_F(Wardrobe, TheLevelFinishesTwoSecondsAfterTheLastPieceIsPutAway) {
    Open(1, 14);
    // One list is enough here: at difficulty 1 all eight pieces wait from the start, so none
    // appears later.
    auto waiting = Waiting();
    ASSERT_EQ(waiting.size(), 8u);
    for (std::size_t i = 0; i + 1 < waiting.size(); ++i) {
        PutAway(*waiting[i]);
        world.StepSeconds(0.1);
    }
    EXPECT_FALSE(world.LogContains("of wardrobe done"));
    PutAway(*waiting.back());
    EXPECT_TRUE(world.LogContains("Level 14 of wardrobe done"));
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(14));
    world.StepSeconds(1.8);
    EXPECT_EQ(Nav().ActivePage(), page) << "the wardrobe stays for two seconds";
    // 1.8 + 1 = 2.8 s in all, which covers the two-second stay and the slide away.
    world.StepSeconds(1);
    EXPECT_NE(Nav().ActivePage(), page);
}

TEST_F(Wardrobe, AfterThreeSecondsTheHandTakesTheFirstWaitingPieceToItsKindsLastSpot) {
    Open(3);
    world.StepSeconds(1.5); // 0.6 s went by while opening
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    // 0.6 s in Open, 1.5 s and now 1.2 s make 3.3 s; the check before this ran at 2.1 s, so the
    // two lie on either side of the three seconds.
    world.StepSeconds(1.2);
    ASSERT_TRUE(page->HintController->HandHintObj);
    WardrobeItem* first = nullptr;
    // Walks the items in page order, because the hint has to pick the first one shown and not put
    // away.
    for (const auto& item : page->Items)
        if (item->GetShow() && !item->IsSnap) {
            first = dynamic_cast<WardrobeItem*>(item.Get());
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, Spots(first->ItemName).back());
    // Following the hand puts the piece away.
    DragTo(*first, hand.TargetPosition);
    EXPECT_TRUE(first->IsSnap);
}

TEST_F(Wardrobe, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(1);
    // Puts one piece away so that there is a fifth taken spot for leaving the page to clear,
    // besides the markers' four.
    PutAway(*Waiting().front());
    world.StepSeconds(0.6);
    // Refs instead of pointers, as they turn false when their piece is destroyed and can still be
    // tested after the page is left.
    std::vector<engine::Ref<WardrobeItem>> before;
    for (WardrobeItem* p : All())
        before.emplace_back(p);
    EXPECT_EQ(Started("childroom_ambience"), 1u);
    Nav().GoBack();
    world.StepSeconds(2);
    EXPECT_TRUE(page->Items.empty());
    EXPECT_TRUE(page->GetDisablePositions().empty());
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open(3);
    EXPECT_EQ(Started("childroom_ambience"), 2u);
    for (const auto& p : before)
        EXPECT_FALSE(p) << "the pieces of the last visit are gone";
    // Each visit makes one piece per template; at difficulty 3 the 20 templates are used up by 16
    // pieces to sort and 4 markers.
    EXPECT_EQ(All().size(), page->ItemsTemplates.size());
    EXPECT_EQ(page->GetDisablePositions(), page->WardrobeItemsPositions)
        << "only the new markers hold spots";
    EXPECT_EQ(page->GetEnableItems().size(), 16u);
    std::size_t snapped = 0;
    for (const WardrobeItem* p : All())
        snapped += p->IsSnap ? 1 : 0;
    // Only the markers are snapped on a fresh visit; a fifth would be a piece carried over from
    // the last one.
    EXPECT_EQ(snapped, 4u);
}

} // namespace
