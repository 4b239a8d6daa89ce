/*
 * Exercises the progress bar, a row of stars joined by segments, inside a test world. The fixture
 * hands the bar two templates made in code; Build sets the step count, draws the row and runs a
 * frame, after which a test calls FillProgress and steps the clock so that growth and zooms can
 * play out. Results are read back from the live row: which stars are lit, how wide the coloured
 * parts are, how often a star has zoomed and where the row lies on the screen. Rebuilding, hidden
 * bars, screen edges, safe areas and resizing are checked the same way.
 */
#include "framework/progress-tools/ProgressBar.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISprite.h"
#include "framework/progress-tools/ProgressSegment.h"
#include "framework/progress-tools/ProgressStar.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::UISprite;

// Stars 60 x 60 whose zoom clip reports "zoom" as it starts; segments of plain sprites.
struct Bar : testing::Test {
    std::map<const SceneObject*, int> zooms; // before the world: stars report until teardown
    test::TestWorld world;
    orvanta::ProgressBar* bar = nullptr;

    // The zoom state plays its 0.3 s clip and then goes back to Idle. Its event sits at 0.01 s, so
    // a zoom is counted almost as soon as it starts, and once for each time the clip plays.
    static std::shared_ptr<const engine::AnimatorController> StarController() {
        using engine::AnimationClip;
        auto clip = [](const char* name, float duration, std::vector<AnimationClip::Event> events) {
            return std::make_shared<const AnimationClip>(name, duration, engine::WrapMode::Once,
                                                         std::vector<AnimationClip::Track>{},
                                                         std::move(events));
        };
        return std::make_shared<const engine::AnimatorController>(
            std::vector<engine::AnimatorController::State>{
                {"Idle", clip("idle", 1, {}), engine::WrapMode::Loop},
                {orvanta::ProgressStar::ZoomState, clip("zoom", 0.3f, {{0.01f, "zoom"}}),
                 std::nullopt}},
            std::vector<engine::AnimatorController::Transition>{
                {orvanta::ProgressStar::ZoomState, "Idle", ""}},
            "Idle");
    }

    Bar() {
        engine::Scene& scene = world.Scene();
        SceneObject& object = scene.CreateObject("Bar");
        bar = &object.AddComponent<orvanta::ProgressBar>();
        bar->ProgressItemTemplate = engine::Prefab::Create("Star", [this](SceneObject& root) {
            engine::Scene& s = root.GetScene();
            auto& star = root.AddComponent<orvanta::ProgressStar>();
            auto& back =
                s.CreateObject("Background", &root.GetTransform()).AddComponent<UISprite>();
            back.SetDimensions(60, 60);
            auto& front =
                s.CreateObject("Foreground", &root.GetTransform()).AddComponent<UISprite>();
            front.SetDimensions(60, 60);
            star.Background = back;
            star.Foreground = front;
            auto& animator = root.AddComponent<engine::Animator>();
            animator.SetController(StarController());
            // The counter is keyed by the star's own root object, because ZoomsOf looks it up
            // through the star's GetSceneObject().
            const SceneObject* key = &root;
            animator.ClipEvent.Add([this, key](const std::string& name) {
                if (name == "zoom") ++zooms[key];
            });
        });
        bar->ProgressSegmentTemplate = engine::Prefab::Create("Segment", [](SceneObject& root) {
            engine::Scene& s = root.GetScene();
            auto& segment = root.AddComponent<orvanta::ProgressSegment>();
            auto& whole = s.CreateObject("Unmarked", &root.GetTransform()).AddComponent<UISprite>();
            whole.SetHeight(10);
            auto& part = s.CreateObject("Marked", &root.GetTransform()).AddComponent<UISprite>();
            part.SetHeight(10);
            // With its pivot on the left, the coloured part keeps its left edge in place as its
            // width changes, so it grows to the right over the uncoloured one.
            part.SetPivot(engine::UIPivot::Left);
            segment.Unmarked = whole;
            segment.Marked = part;
        });
        world.StepFrames(1);
    }

    // May be called several times in one test: it draws the row anew for the given count, using
    // whatever Layout and XScreenAnchor are set at that moment, so tests change those first.
    void Build(int steps) {
        bar->ItemsCount = steps;
        bar->DrawProgressItems();
        world.StepFrames(1);
    }
    // An index past the row makes at() throw. The cast result is dereferenced unchecked, which
    // holds because the star template puts a ProgressStar on its root.
    orvanta::ProgressStar& Star(std::size_t i) {
        return *dynamic_cast<orvanta::ProgressStar*>(bar->ProgressItems.at(i).Get());
    }
    // A star counts as lit when its foreground is on and its background is off. One that shows
    // both pictures, or neither, reads as unlit, so a half-done switch fails the test.
    bool Lit(std::size_t i) {
        return Star(i).Foreground->GetSceneObject().IsActiveSelf() &&
               !Star(i).Background->GetSceneObject().IsActiveSelf();
    }
    // One character per star from left to right: with four steps half filled, stars 0 to 2 are lit
    // and the result is "***..".
    std::string Lights() {
        std::string s;
        for (std::size_t i = 0; i < bar->ProgressItems.size(); ++i)
            s += Lit(i) ? '*' : '.';
        return s;
    }
    // Width of the segment's coloured part, from 0 when empty to 38 when full.
    int Marked(std::size_t i) {
        return dynamic_cast<orvanta::ProgressSegment*>(bar->ProgressSegments.at(i).Get())
            ->Marked->GetWidth();
    }
    // Indexing the map adds a zero for a star that has not reported, so asking about a star that
    // never zoomed gives 0.
    int ZoomsOf(std::size_t i) { return zooms[&Star(i).GetSceneObject()]; }
    // The row's left and right ends and its bottom, in screen pixels (y up from the bottom).
    struct Row {
        float left, right, bottom;
    };
    // Takes the bounding edges of the stars' backgrounds. World positions are measured from the
    // middle of the screen, so half the screen size is added: on a screen 1000 wide, x = -198
    // becomes 302. The start values lie far outside any screen, so the first corner replaces them;
    // an empty row would return them unchanged.
    Row OnScreen() {
        const engine::Screen& screen = world.Scene().GetScreen();
        Row row{1e9f, -1e9f, 1e9f};
        for (std::size_t i = 0; i < bar->ProgressItems.size(); ++i)
            for (const engine::Vector3& c : Star(i).Background->GetWorldCorners()) {
                row.left = std::min(row.left, c.x + screen.Width() / 2.0f);
                row.right = std::max(row.right, c.x + screen.Width() / 2.0f);
                row.bottom = std::min(row.bottom, c.y + screen.Height() / 2.0f);
            }
        return row;
    }
};

// Checks the drawn row before any fill. Neighbouring stars are 1.4 x 60 = 84 apart, so five of
// them stand at -168, -84, 0, 84 and 168.
TEST_F(Bar, FourStepsGiveFiveStarsFourSegmentsTheFirstLitAndTheLastMarked) {
    Build(4);
    ASSERT_EQ(bar->ProgressItems.size(), 5u);
    ASSERT_EQ(bar->ProgressSegments.size(), 4u);
    EXPECT_EQ(Lights(), "*....");
    EXPECT_EQ(Star(4).Background->GetSpriteName(), "unmarkedStar_last");
    EXPECT_EQ(Star(3).Background->GetSpriteName(), "unmarkedStar");
    // Centred row, stars 1.4 star widths apart, each segment between its stars, 38 wide.
    EXPECT_FLOAT_EQ(Star(0).GetTransform().GetLocalPosition().x, -0.5f * 1.4f * 60 * 4);
    EXPECT_FLOAT_EQ(Star(4).GetTransform().GetLocalPosition().x, 0.5f * 1.4f * 60 * 4);
    EXPECT_FLOAT_EQ(Star(0).GetTransform().GetLocalPosition().y, -30) << "hangs below the top line";
    // Segment 1 joins the stars at -84 and 0, so its middle is at -42. The gap between two stars
    // is 84 - 60 = 24, and a segment 38 wide reaches 7 under or over the star at either end.
    EXPECT_FLOAT_EQ(bar->ProgressSegments[1]->GetTransform().GetLocalPosition().x, -42);
    EXPECT_EQ(dynamic_cast<orvanta::ProgressSegment*>(bar->ProgressSegments[0].Get())
                  ->Unmarked->GetWidth(),
              38);
    // The foreground's depth is three above the background's, so the two pictures of a star have a
    // fixed drawing order.
    EXPECT_EQ(Star(0).Foreground->GetDepth(), 39);
    EXPECT_EQ(Star(0).Background->GetDepth(), 36);
}

TEST_F(Bar, ABarBuiltAgainHoldsOnlyItsNewStarsAndSegments) {
    // A page builds its bar again for every level: the last level's row must go with it.
    for (int level = 0; level < 4; ++level) {
        // Builds 6, 4, 6 and 4 steps. Ending on the shorter row matters: stars left over from the
        // longer one would push the counts above 5 and 4.
        Build(level % 2 ? 4 : 6);
        world.StepFrames(2);
    }
    std::vector<orvanta::ProgressItemBase*> stars;
    std::vector<orvanta::ProgressSegmentBase*> segments;
    // Searching the whole scene also finds old stars that were taken off the bar but are still
    // alive; the child count below, 5 + 4 = 9, covers what hangs on the bar itself.
    world.Scene().FindObjectsOfType(stars, true);
    world.Scene().FindObjectsOfType(segments, true);
    EXPECT_EQ(stars.size(), 5u);
    EXPECT_EQ(segments.size(), 4u);
    EXPECT_EQ(bar->GetTransform().GetChildCount(), 9);
}

TEST_F(Bar, FillsAtFractionsLightingTheStarsReachedOnceTheSegmentsHaveGrown) {
    struct Case {
        float fraction;
        const char* lights;      // once settled
        std::vector<int> widths; // the segments' coloured parts, 38 when full
    };
    // With four steps, star i is reached at i / 4. A fraction of 0.3 is 1.2 segments: the first is
    // full and the second gets 0.2 x 38 = 7.6, cut down to 7. The cases share one bar and run in
    // order, so the last one shrinks from a full row.
    const std::vector<Case> cases{
        {0, "*....", {0, 0, 0, 0}},
        {0.3f, "**...", {38, 7, 0, 0}},  // between stars: the second segment part-way
        {0.5f, "***..", {38, 38, 0, 0}}, // exactly on a star
        {1, "*****", {38, 38, 38, 38}},
        {0.25f, "**...", {38, 0, 0, 0}}, // back down: the stars past it go out
    };
    Build(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        bar->FillProgress(c.fraction, true);
        // Long enough for the segments to finish growing and for the stars to light after them.
        world.StepSeconds(0.6);
        EXPECT_EQ(Lights(), c.lights);
        for (std::size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_EQ(Marked(i), c.widths[i]) << i;
    }
}

// Pins the order of an animated fill: segments first, then the newly reached stars, each zooming a
// single time.
TEST_F(Bar, NewStarsZoomOnceAfterTheSegmentsGrowAndNotAgainOnTheSameFill) {
    Build(4);
    bar->FillProgress(0.5f, true);
    world.StepSeconds(0.3);
    EXPECT_EQ(Lights(), "*....") << "the segments are still growing";
    // The bounds are loose on purpose of timing: they show the segment has started and has not
    // finished, without fixing its exact width at 0.3 s.
    EXPECT_GT(Marked(0), 5);
    EXPECT_LT(Marked(0), 35);
    world.StepSeconds(0.4);
    EXPECT_EQ(Lights(), "***..");
    EXPECT_EQ(ZoomsOf(1), 1);
    EXPECT_EQ(ZoomsOf(2), 1);
    EXPECT_EQ(ZoomsOf(0), 0) << "the first star was always lit";
    // The same fraction again reaches no new star, so the counts must stay at 1 even after a full
    // second.
    bar->FillProgress(0.5f, true);
    world.StepSeconds(1);
    EXPECT_EQ(ZoomsOf(1), 1);
    EXPECT_EQ(ZoomsOf(2), 1);
    // Three quarters of four steps is star 3, the one star that is new here.
    bar->FillProgress(0.75f, true);
    world.StepSeconds(1);
    EXPECT_EQ(Lights(), "****.");
    EXPECT_EQ(ZoomsOf(3), 1);
    EXPECT_EQ(ZoomsOf(2), 1) << "stars lit before do not zoom again";
}

TEST_F(Bar, ACountFillsWithoutAnimationAtTheNextFrame) {
    Build(4);
    // The 2 is a number of steps, not a fraction: two segments fill and stars 0 to 2 light. The
    // lights are still unchanged straight after the call, as the fill is applied when frames run.
    bar->FillProgress(2, false);
    EXPECT_EQ(Lights(), "*....");
    world.StepFrames(2);
    EXPECT_EQ(Lights(), "***..");
    EXPECT_EQ(Marked(1), 38);
    EXPECT_EQ(ZoomsOf(1) + ZoomsOf(2), 0) << "no zoom without animation";
}

TEST_F(Bar, OneStepHasTwoStarsAndFillsAtOnce) {
    Build(1);
    ASSERT_EQ(bar->ProgressItems.size(), 2u);
    EXPECT_EQ(Star(1).Background->GetSpriteName(), "unmarkedStar_last");
    // Two stars 84 apart and centred stand at -42 and 42.
    EXPECT_FLOAT_EQ(Star(0).GetTransform().GetLocalPosition().x, -42);
    // With a single step there is no star between empty and full, so 0.9 lights nothing new and
    // the last star waits for 1.
    bar->FillProgress(0.9f, true);
    world.StepSeconds(1);
    EXPECT_EQ(Lights(), "*.");
    bar->FillProgress(1.0f, true);
    world.StepSeconds(1);
    EXPECT_EQ(Lights(), "**");
    EXPECT_EQ(ZoomsOf(1), 1);
}

TEST_F(Bar, NoStepsIsALogLineAndAHiddenBarIgnoresFills) {
    Build(0);
    EXPECT_TRUE(world.LogContains("[error] ProgressBar: incorrect ItemsCount (Bar)"));
    EXPECT_TRUE(bar->ProgressItems.empty());
    bar->FillProgress(0.5f, true); // nothing to fill, and no crash

    // The same bar recovers from the failed build once it gets a valid count.
    Build(4);
    bar->GetSceneObject().SetActive(false);
    // A fill without animation would show within two frames on a visible bar. Here it must be
    // dropped rather than kept for later, so the bar comes back with the first star alone lit and
    // nothing marked.
    bar->FillProgress(0.5f, false);
    world.StepFrames(2);
    bar->GetSceneObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(Lights(), "*....");
    EXPECT_EQ(bar->ItemsAlreadyMarked, 0);
}

TEST_F(Bar, SitsItsOffsetFromTheChosenEdgeOfTheSafeArea) {
    world.Scene().GetScreen().SetSize(1000, 800);
    Build(2);
    // The bar's y is measured from the middle of the screen, so the top edge of an 800 high screen
    // is at 400.
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, 400 - 16);
    bar->Layout = orvanta::ProgressBarLayout::BottomOfScreen;
    // The safe area leaves 50 free below it, so the bar sits at -400 + 50 + 16 = -334. The new
    // layout and area are picked up by the second Build.
    world.Scene().GetScreen().SetSafeArea(engine::Rect{0, 50, 1000, 700});
    Build(2);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, -400 + 50 + 16);
    EXPECT_FLOAT_EQ(Star(0).GetTransform().GetLocalPosition().y, 30) << "stands above the line";
}

TEST_F(Bar, KeepsItsRowInsideTheSafeAreaWhereverItIsAnchoredAlongTheEdge) {
    // Four steps: a row 4 x 84 + 60 = 396 wide; the edge distance is 0.02 x 800 = 16.
    world.Scene().GetScreen().SetSize(1000, 800);
    world.Scene().GetScreen().SetSafeArea(engine::Rect{100, 0, 800, 800});
    bar->Layout = orvanta::ProgressBarLayout::BottomOfScreen;
    struct Case {
        float anchor;
        float left; // the row's left end on the screen
    };
    // The results fit a row centred at 100 + anchor x 800 and then held between 116 and 884. An
    // anchor of 0.7 gives centre 660 and ends 462 and 858, which fit; 0.95 gives centre 860, whose
    // right end 1058 is too far, so the row is pushed back to 488.
    const std::vector<Case> cases{
        {0.5f, 302},         // the middle of the safe area
        {1, 900 - 16 - 396}, // the right end its edge distance from the safe area's side
        {0, 100 + 16},
        {0.7f, 100 + 560 - 198},
        {0.95f, 900 - 16 - 396}, // past the side: held inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        bar->XScreenAnchor = c.anchor;
        Build(4);
        const Row row = OnScreen();
        EXPECT_NEAR(row.left, c.left, 0.01f);
        EXPECT_NEAR(row.right - row.left, 396, 0.01f);
        EXPECT_NEAR(row.bottom, 16, 0.01f);
    }
    // A row wider than the safe area stays in its middle, whatever the anchor.
    bar->XScreenAnchor = 1;
    Build(8); // 8 x 84 + 60 = 732 of the 800 minus two edge distances
    world.Scene().GetScreen().SetSafeArea(engine::Rect{300, 0, 400, 800});
    // The area is narrowed to 300..700 after the build, so the layout is run by hand; no frame
    // passes here to do it.
    bar->LayoutProgressBar();
    EXPECT_NEAR((OnScreen().left + OnScreen().right) / 2, 500, 0.01f);
}

TEST_F(Bar, InPlaceItStaysWhereItsSceneSetItWithTheStarsCentredOnItsLine) {
    bar->Layout = orvanta::ProgressBarLayout::InPlace;
    bar->GetTransform().SetLocalPosition({120, -40, 0});
    Build(2);
    // Resizing after the build shows that an in-place bar is not moved by screen changes, unlike
    // the edge layouts.
    world.Scene().GetScreen().SetSize(800, 600);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().x, 120);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().y, -40);
    EXPECT_FLOAT_EQ(Star(0).GetTransform().GetLocalPosition().y, 0);
}

TEST_F(Bar, FollowsTheSafeAreaWhenTheScreenIsResizedEvenWhileHidden) {
    engine::Screen& screen = world.Scene().GetScreen();
    screen.SetSize(1000, 800);
    bar->Layout = orvanta::ProgressBarLayout::BottomOfScreen;
    bar->XScreenAnchor = 1;
    Build(4);
    ASSERT_NEAR(OnScreen().right, 1000 - 16, 0.01f);
    screen.SetSafeArea(engine::Rect{40, 30, 1500, 540});
    screen.SetSize(1600, 600);
    // No Build and no direct layout call: one frame alone must move the bar. The safe area's right
    // side is 40 + 1500 = 1540.
    world.StepFrames(1);
    EXPECT_NEAR(OnScreen().right, 1540 - 12, 0.01f) << "0.02 x 600 from the safe area's side";
    EXPECT_NEAR(OnScreen().bottom, 30 + 12, 0.01f);
    // Resized while the bar is hidden: placed again as it shows.
    bar->GetSceneObject().SetActive(false);
    // Without a safe area the whole screen counts, and the edge distance becomes 0.02 x 500 = 10.
    screen.SetSafeArea(std::nullopt);
    screen.SetSize(700, 500);
    // This frame passes while the bar is hidden, so the resize has to be noticed later, in the
    // frame after it is shown.
    world.StepFrames(1);
    bar->GetSceneObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_NEAR(OnScreen().right, 700 - 10, 0.01f);
    EXPECT_NEAR(OnScreen().bottom, 10, 0.01f);
}

} // namespace
