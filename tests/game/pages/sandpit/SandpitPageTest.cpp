/*
 * Plays the sandpit page in a simulated world, from dealing the hippos to the end of a level, the
 * hint and a second visit. A typical test opens the page at a difficulty, asks for the waiting
 * hippos and drags one from its start place to a layout point. The tests advance time themselves,
 * so checks right after a drag see the moment of release and those after StepSeconds see where the
 * animations led. Waiting() returns a snapshot: a placed hippo leaves it and a hidden one may
 * join, so it is asked again after each drag.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "framework/hand-hint/DragHandHint.h"
#include "game/controllers/DragHintController.h"
#include "game/media/MediaPlayer.h"
#include "game/options/OptionsProvider.h"
#include "tests/game/pages/sandpit/SandpitWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using engine::Vector2;
using game::Hippo;
using game::Sandbox;
using game::SandpitPage;

namespace {

// GoogleTest makes a new fixture for each TEST_F, so each of those tests gets its own world and a
// page not opened yet, with the helpers of SandpitWorld in direct reach.
struct Sandpit : testing::Test, sandpittest::SandpitWorld {};

// Orders by x and then by y, so that points sharing an x still have a fixed order: (1, 2), (1, 5),
// (2, 0).
bool Less(Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// Works on its own copy, so a caller's list, such as the page's start places, keeps its order.
std::vector<Vector2> Sorted(std::vector<Vector2> v) {
    std::sort(v.begin(), v.end(), Less);
    return v;
}

// One world a case: only one world at a time serves its sounds.
TEST(SandpitLevels, EachDifficultyHasItsSandboxesOfDistinctShapesWithThreeDifferentHipposEach) {
    struct Case {
        int difficulty;
        std::size_t sandboxes, hippos;
    };
    for (const Case c : {Case{1, 2, 6}, Case{2, 3, 9}, Case{3, 4, 12}}) {
        SCOPED_TRACE(c.difficulty);
        sandpittest::SandpitWorld w;
        w.Open(c.difficulty);
        const auto& sandboxes = w.page->GetSandboxes();
        ASSERT_EQ(sandboxes.size(), c.sandboxes);
        // The order matters: sandbox i is expected at entry i of the list for its difficulty.
        const std::vector<Vector2>& spots = c.difficulty == 1   ? w.page->EasySandboxesPositions
                                            : c.difficulty == 2 ? w.page->MediumSandboxesPositions
                                                                : w.page->HardSandboxesPositions;
        // A set drops repeats, so its size shows whether shapes differ: three sandboxes with two
        // alike would leave 2.
        std::set<SandpitPage::ShapeType> shapes;
        for (std::size_t i = 0; i < sandboxes.size(); ++i) {
            const Sandbox& s = *sandboxes[i];
            shapes.insert(s.Shape);
            EXPECT_EQ(s.Position, spots[i]);
            EXPECT_EQ(w.Local(s), spots[i]);
            EXPECT_EQ(s.View->GetSpriteName(), "sandpit_sandbox_" + std::to_string(static_cast<int>(s.Shape)));
        }
        EXPECT_EQ(shapes.size(), c.sandboxes) << "no shape twice in a level";

        const auto hippos = w.Hippos();
        ASSERT_EQ(hippos.size(), c.hippos);
        std::map<SandpitPage::ShapeType, std::vector<const Hippo*>> byShape;
        for (const Hippo* h : hippos) {
            byShape[h->Shape].push_back(h);
            // Track 0 carries the looping idle animation, whose name is made of the figure and the
            // colour. The entry is dereferenced next, hence the ASSERT.
            const auto entry = h->Skeleton->GetCurrent(0);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->GetAnimationName(), "act_5_hippo_" + std::to_string(h->GetFigure()) + "_" +
                                                     std::to_string(h->GetColor()));
            EXPECT_TRUE(entry->GetLoop());
            EXPECT_EQ(h->ShapeView->GetSpriteName(), "sandpit_shape_" + std::to_string(static_cast<int>(h->Shape)));
        }
        // With the check that each of these shapes has a sandbox, equal counts mean that no
        // sandbox is left without hippos.
        ASSERT_EQ(byShape.size(), c.sandboxes);
        for (const auto& [shape, three] : byShape) {
            EXPECT_TRUE(shapes.contains(shape)) << "every hippo has its sandbox";
            ASSERT_EQ(three.size(), 3u);
            // Figures and colours are checked apart, so three hippos that differ only as pairs
            // would fail: figures 1, 2, 2 leave a set of 2.
            std::set<int> figures, colours;
            for (const Hippo* h : three) {
                figures.insert(h->GetFigure());
                colours.insert(h->GetColor());
            }
            EXPECT_EQ(figures.size(), 3u) << "the three of a shape differ in figure";
            EXPECT_EQ(colours.size(), 3u) << "and in colour";
        }

        // As many wait as there are start places; the rest stay hidden.
        const auto waiting = w.Waiting();
        // Both lists are sorted because which hippo gets which place is left open. Equal lists
        // still prove that every place is filled and none is used twice.
        std::vector<Vector2> places;
        for (const Hippo* h : waiting) {
            places.push_back(h->GetStartPosition());
            EXPECT_EQ(h->Skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
            EXPECT_EQ(h->ShapeView->GetSortingOrder(), game::ItemBase::DefaultDepth + 1) << "the sign on top";
        }
        EXPECT_EQ(Sorted(places), Sorted(w.page->StartHippoPositions));
    }
}

// A sandbox takes the hippos of its shape let go less than 250 from its centre on each side.
TEST_F(Sandpit, TheSandboxZoneIsStrictAt250OnEverySide) {
    Open(3);
    struct Case {
        Vector2 offset;
        bool placed;
    };
    // The corner (249, 249) lies about 352 from the centre and is still accepted, so the zone is a
    // square and not a circle. The refused cases sit exactly on 250 along one axis with 0 on the
    // other, so each tests a single edge.
    const Case cases[] = {{{249, 249}, true}, {{250, 0}, false},  {{0, -250}, false},
                          {{-249, -249}, true}, {{-250, 0}, false}, {{0, 250}, false}};
    int taken = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        // After a miss this may be the same hippo again, since it returned to its place; after a
        // hit it is another one.
        Hippo* hippo = Waiting().front();
        DragTo(*hippo, SandboxFor(hippo->Shape)->Position + c.offset);
        EXPECT_EQ(hippo->IsSnap, c.placed);
        // Only the first and fourth cases add to the count, so it runs 1, 1, 1, 2, 2, 2.
        taken += c.placed ? 1 : 0;
        EXPECT_EQ(page->GetTakenPlacesCount(), taken);
        // A refused hippo needs this time to get home, because the next drag presses at its start
        // position.
        world.StepSeconds(1);
    }
}

// Looks at three moments: the release, half a second later when the hippo is home, and a second
// after that when its settling animation is over.
TEST_F(Sandpit, AHippoDroppedOnASandboxOfAnotherShapeGoesBackAndWaitsAgain) {
    Open(2);
    const std::size_t shown = Waiting().size();
    Hippo* hippo = Waiting().front();
    const Sandbox* other = OtherSandbox(hippo->Shape);
    DragTo(*hippo, other->Position);
    EXPECT_FALSE(hippo->IsSnap);
    EXPECT_EQ(hippo->Skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth) << "on its way back";
    EXPECT_EQ(hippo->GetMood(), Hippo::PickedAnimationName) << "kicking on its way back";
    world.StepSeconds(0.5);
    // Back under the items container, which is also the space its start position is compared in.
    EXPECT_EQ(hippo->GetTransform().GetParent(), page->ItemsContainer.Get());
    EXPECT_NEAR(Vector2::Distance(Local(*hippo), hippo->GetStartPosition()), 0, 0.01f);
    EXPECT_EQ(hippo->Skeleton->GetSortingOrder(), game::ItemBase::DefaultDepth);
    EXPECT_EQ(hippo->ShapeView->GetSortingOrder(), game::ItemBase::DefaultDepth + 1);
    EXPECT_EQ(hippo->GetMood(), Hippo::DropAnimationName) << "it settles at its place";
    world.StepSeconds(1);
    EXPECT_EQ(hippo->GetMood(), "") << "then it breathes as before";
    // One wrong drop gives one return sound and no praise.
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_EQ(Started("right_answer"), 0u);
    EXPECT_EQ(page->GetTakenPlacesCount(), 0);
    EXPECT_EQ(Waiting().size(), shown) << "no new hippo comes for a wrong drop";
}

TEST_F(Sandpit, TheFirstTwoHipposSitInFrontAndTheThirdInTheBackRowALittleSmaller) {
    Open(1);
    Sandbox& sandbox = *page->GetSandboxes().front();
    std::vector<Hippo*> seated;
    // Difficulty 1 has six hippos, three of them of this shape. Each pass places one, so six
    // passes are enough even if the other three all go first.
    for (int guard = 0; guard < 6 && seated.size() < 3; ++guard) {
        const auto waiting = Waiting();
        // When no hippo of this shape is waiting, another is placed in its own sandbox to make
        // room for a hidden one.
        const auto mine = std::find_if(waiting.begin(), waiting.end(), [&](Hippo* h) { return h->Shape == sandbox.Shape; });
        Hippo* next = mine != waiting.end() ? *mine : waiting.front();
        DragTo(*next, SandboxFor(next->Shape)->Position);
        ASSERT_TRUE(next->IsSnap);
        if (next->Shape != sandbox.Shape) {
            world.StepSeconds(0.6);
            continue;
        }
        EXPECT_EQ(next->GetTransform().GetParent(), &sandbox.GetTransform());
        EXPECT_EQ(next->Skeleton->GetSortingOrder(), game::ItemBase::ActiveDepth) << "above all until it lands";
        world.StepSeconds(0.7); // the landing, and the back row's shrink after it
        // Kept in seating order, since index i is compared below with place i and row i.
        seated.push_back(next);
        EXPECT_EQ(next->GetMood(), Hippo::PlacedAnimationName) << "a hop in the sand";
    }
    ASSERT_EQ(seated.size(), 3u);
    const std::vector<Vector2>& places = page->GetPositionsByShape(sandbox.Shape);
    struct Row {
        int order;
        float scale;
    };
    const Row rows[] = {{Sandbox::FrontOrder, 1}, {Sandbox::FrontOrder, 1}, {Sandbox::BackOrder, 0.95f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A seated hippo is a child of its sandbox, so its local position, like the place, is
        // relative to the sandbox and not to the page.
        EXPECT_NEAR(Vector2::Distance(Local(*seated[i]), places[i]), 0, 0.01f);
        EXPECT_EQ(seated[i]->Skeleton->GetSortingOrder(), rows[i].order);
        EXPECT_EQ(seated[i]->ShapeView->GetSortingOrder(), rows[i].order + 1);
        EXPECT_NEAR(seated[i]->GetTransform().GetLocalScale().x, rows[i].scale, 1e-3f);
        EXPECT_NEAR(seated[i]->GetTransform().GetLocalScale().y, rows[i].scale, 1e-3f);
    }
    EXPECT_EQ(sandbox.GetDepthCounter(), 3);
}

// Each hippo placed makes room: a hidden one grows in its emptied place, until all were out.
TEST_F(Sandpit, ReplacementsGrowInTheEmptiedPlaceUntilAllHipposAreShown) {
    // With four start places, five drops each bring out a hidden hippo and complete the nine. The
    // sixth drop is then the first without a replacement and leaves 9 - 6 = 3 waiting.
    Open(2);
    const std::size_t places = page->StartHippoPositions.size();
    ASSERT_EQ(Waiting().size(), places);
    std::set<const Hippo*> seen;
    for (const Hippo* h : Waiting())
        seen.insert(h);
    for (int placed = 1; placed <= 9; ++placed) {
        SCOPED_TRACE(placed);
        Hippo* hippo = Waiting().front();
        const Vector2 emptied = hippo->GetStartPosition();
        DragTo(*hippo, SandboxFor(hippo->Shape)->Position);
        ASSERT_TRUE(hippo->IsSnap);
        const Hippo* grown = nullptr;
        // A waiting hippo not seen before can only be the replacement for the one just placed.
        for (const Hippo* h : Waiting())
            if (!seen.contains(h)) grown = h;
        // Reads the count before this drop's newcomer is added, so the drop that brings out the
        // ninth hippo still goes through the checks below.
        if (seen.size() == 9) {
            EXPECT_EQ(grown, nullptr) << "all were shown already";
            EXPECT_EQ(Waiting().size(), 9u - static_cast<std::size_t>(placed));
            continue;
        }
        ASSERT_NE(grown, nullptr);
        seen.insert(grown);
        EXPECT_EQ(grown->GetStartPosition(), emptied);
        EXPECT_EQ(Local(*grown), emptied);
        // Looked at before any further stepping, while the hippo is still growing; the bound of
        // 0.2 leaves room for the first frames of growth.
        EXPECT_LT(grown->GetTransform().GetLocalScale().x, 0.2f) << "it starts from nothing";
        EXPECT_EQ(Waiting().size(), places);
        // Lets the newcomer reach full size before the next pass, which may drag it.
        world.StepSeconds(0.6);
        EXPECT_NEAR(grown->GetTransform().GetLocalScale().x, 1, 1e-3f);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(Sandpit, TheLevelEndsAsTheLastHippoTakesItsPlaceAndEveryoneCheers) {
    Open(1, 1);
    // Five of the six hippos, each given time to land, so the level must still be open afterwards.
    for (int i = 0; i < 5; ++i)
        Place(*Waiting().front());
    EXPECT_FALSE(world.LogContains("of sandpit done"));
    ASSERT_EQ(Waiting().size(), 1u);
    // DragTo and not Place: the count, the log line, the coin and the level flag must be there at
    // the release, without waiting for the landing.
    DragTo(*Waiting().front(), SandboxFor(Waiting().front()->Shape)->Position);
    EXPECT_EQ(page->GetTakenPlacesCount(), 6);
    EXPECT_TRUE(world.LogContains("Level 1 of sandpit done"));
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(Started("right_answer"), 6u);
    EXPECT_EQ(app->AppOptions->GetCurrency(), 1) << "the coin is stored at once";
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(1));
    world.StepSeconds(1.1);
    for (const Hippo* h : Hippos())
        EXPECT_EQ(h->GetMood(), Hippo::CheerAnimationName);
    // Makes 1.9 seconds since the release, just short of the two the page stays.
    world.StepSeconds(0.8);
    EXPECT_EQ(Nav().ActivePage(), page) << "the page stays two seconds";
}

TEST_F(Sandpit, ThreeSecondsInTheHandCarriesAFrozenSeeThroughCopyOfTheFirstHippoToItsSandbox) {
    Open(2);
    const double opened = world.Scene().GetTime().TimeSinceStart();
    // Subtracts whatever time has passed since opening, so the check falls 2.9 seconds after it;
    // the 0.2 that follow cross the three-second mark.
    world.StepSeconds(2.9 - (world.Scene().GetTime().TimeSinceStart() - opened));
    EXPECT_FALSE(page->HintController->HandHintObj) << "no hint before three seconds";
    world.StepSeconds(0.2);
    auto* ghost = dynamic_cast<Hippo*>(page->HintController->HandHintObj.Get());
    ASSERT_NE(ghost, nullptr);
    const Hippo* first = Waiting().front(); // the pick order's first waiting hippo
    EXPECT_EQ(ghost->Skeleton->GetCurrent(0)->GetAnimationName(), first->Skeleton->GetCurrent(0)->GetAnimationName());
    EXPECT_EQ(ghost->ShapeView->GetSpriteName(), first->ShapeView->GetSpriteName());
    EXPECT_FLOAT_EQ(ghost->Skeleton->GetAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(ghost->ShapeView->GetColor().a, 0.75f);
    // A time scale of 0 holds the animation still, so the copy keeps its pose.
    EXPECT_EQ(ghost->Skeleton->TimeScale, 0);
    // The copy hangs beside the items container, not in it, so it is not among the hippos in play.
    EXPECT_EQ(ghost->GetTransform().GetParent(), page->ItemsContainer->GetParent());
    const orvanta::DragHandHint& hand = *page->HintController->DragHandHint;
    const Vector2 target = SandboxFor(first->Shape)->Position;
    EXPECT_EQ(hand.InitPosition, first->GetStartPosition());
    EXPECT_EQ(hand.TargetPosition, target);

    // The hand lets go at the sandbox: the copy stays there and fades out in 0.3 s.
    engine::Ref<Hippo> copy(ghost);
    // `copy` turns false once the hippo is destroyed, where the raw `ghost` would dangle. The loop
    // ends when fading begins, when the copy is gone or after 300 frames; the checks below tell
    // these apart.
    for (int i = 0; i < 300 && copy && copy->Skeleton->GetAlpha() >= 0.75f; ++i)
        world.StepFrames(1);
    ASSERT_TRUE(copy) << "it fades before it goes";
    EXPECT_NEAR(Vector2::Distance(Local(*copy), target), 0, 0.01f);
    EXPECT_LT(copy->ShapeView->GetColor().a, 0.75f) << "its sign fades with it";
    // The fade has just begun, so 0.25 seconds fall inside its 0.3, and the further 0.1 pass its
    // end.
    world.StepSeconds(0.25);
    ASSERT_TRUE(copy) << "still fading";
    EXPECT_NEAR(Vector2::Distance(Local(*copy), target), 0, 0.01f);
    world.StepSeconds(0.1);
    EXPECT_FALSE(copy) << "gone after 0.3 s";

    // A new hint takes away a copy that is still there.
    page->HintController->ShowHint();
    engine::Ref<game::ItemBase> older = page->HintController->HandHintObj;
    ASSERT_TRUE(older);
    page->HintController->ShowHint();
    // The old copy is looked for only after one more frame, which gives its removal time to take
    // effect.
    world.StepFrames(1);
    EXPECT_FALSE(older);
    EXPECT_TRUE(page->HintController->HandHintObj);
}

TEST_F(Sandpit, APageLeftMidGameAndOpenedAgainStartsWithANewSetAndItsMusic) {
    Open(2);
    Place(*Waiting().front());
    Place(*Waiting().front());
    // These references outlive the objects and turn false when those are destroyed, which raw
    // pointers could not show. They are gathered before leaving because the page empties its own
    // lists.
    std::vector<engine::Ref<Hippo>> before;
    for (Hippo* h : Hippos())
        before.emplace_back(h);
    std::vector<engine::Ref<Sandbox>> boxes(page->GetSandboxes().begin(), page->GetSandboxes().end());
    Nav().GoBack();
    world.StepSeconds(2);
    ASSERT_NE(Nav().ActivePage(), page);
    EXPECT_TRUE(page->Items.empty());
    EXPECT_TRUE(page->GetSandboxes().empty());
    for (const auto& h : before)
        EXPECT_FALSE(h) << "the old hippos went with the page, seated ones too";
    for (const auto& s : boxes)
        EXPECT_FALSE(s);
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open(2);
    EXPECT_EQ(Hippos().size(), 9u);
    EXPECT_EQ(page->GetSandboxes().size(), 3u);
    EXPECT_EQ(page->GetTakenPlacesCount(), 0);
    for (const auto& s : page->GetSandboxes())
        EXPECT_EQ(s->GetDepthCounter(), 0);
    EXPECT_EQ(Waiting().size(), page->StartHippoPositions.size());
    // One start for each opening: the menu music played in between, so the page has to start its
    // own again.
    EXPECT_EQ(Started("meadow_ambience"), 2u);
}

} // namespace
