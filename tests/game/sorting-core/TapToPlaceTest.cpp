// Tap to place over the shared page code: the test mini-game with the option on, played with
// scripted fingers (and the mouse) as a child would.
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/SortingWorld.h"
#include "tests/game/sorting-core/TestSortingPage.h"

#include <algorithm>
#include <any>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

// No point is outside, so a finger is never lost at an edge and each gesture ends with its
// release.
class ScreenReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    bool IsPointInner(engine::Vector3) const override { return true; }
};

// 1920 x 1080 at layout scale 1: the items rest at screen (660, 540) and (1260, 540), their
// targets 300 pixels below; (960, 900) is empty floor.
constexpr Vector2 Item0{660, 540};
constexpr Vector2 Item1{1260, 540};
constexpr Vector2 Target0{660, 240};
constexpr Vector2 Target1{1260, 240};
constexpr Vector2 Empty{960, 900};

// A plain struct and not a gtest fixture, so that the table test can build a new one for every
// case and a test can choose the option through the constructor.
struct TapPage : sortingtest::SortingWorld {
    sortingtest::TestSortingPage* page = nullptr;
    game::DragHintController* hints = nullptr;

    explicit TapPage(bool tapToPlace = true) {
        engine::SceneObject& object = world.Scene().CreateObject("TestGame", &root->GetTransform());
        object.SetActive(false);
        page = &object.AddComponent<sortingtest::TestSortingPage>();
        page->ManipulationReporter = &object.AddComponent<ScreenReporter>();
        page->ItemsContainer =
            world.Scene().CreateObject("Items", &object.GetTransform()).GetTransform();
        hints = &world.Scene()
                     .CreateObject("Hints", &object.GetTransform())
                     .AddComponent<game::DragHintController>();
        page->HintController = hints;
        page->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
        world.Scene().Load();
        world.StepSeconds(2);
        // The option has to be set before navigating, because the page takes it over when it
        // opens; a later change counts from the next visit.
        app->AppOptions->SetTapToPlace(tapToPlace);
        orvanta::EntryPointBase::NavigationController->NavigateTo(*page,
                                                                  std::any(std::string("0 1")));
        for (int i = 0; i < 600 && page->Games == 0; ++i)
            world.StepFrames(1);
    }

    game::ItemBase& Item(std::size_t i) { return *page->Item(i); }
    // Position relative to the screen centre, not in screen pixels: item 0 at rest gives (-300,
    // 0), while a finger touches it at (660, 540).
    Vector2 At(std::size_t i) {
        const engine::Vector3 p = Item(i).GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    float Scale(std::size_t i) { return Item(i).GetTransform().GetLocalScale().x; }
};

// What the child does, one step after another.
// Press, Move and Release only queue their event: a Frame (or a Wait) lets them happen, so
// two fingers can act in one frame.
struct Step {
    // Each kind uses only some of the fields: `to` belongs to Drag, `seconds` to Wait and `item`
    // to TapOn. Play passes `finger` on for Tap, Press, Move and Release, and ignores it for TapOn
    // and Drag.
    enum Kind { Tap, TapOn, Press, Move, Release, Drag, Wait } kind;
    Vector2 at{};
    int finger = 0;
    Vector2 to{};
    double seconds = 0;
    std::size_t item = 0;
};
Step TapAt(Vector2 at, int finger = 0) {
    return {Step::Tap, at, finger};
}
// A tap wherever the item is at that moment.
Step TapOn(std::size_t item) {
    return {Step::TapOn, {}, 0, {}, 0, item};
}
// A wait of zero seconds, which Play raises to one frame.
Step Frame() {
    return {Step::Wait, {}, 0, {}, 0};
}
Step PressAt(Vector2 at, int finger = 0) {
    return {Step::Press, at, finger};
}
Step MoveTo(Vector2 at, int finger = 0) {
    return {Step::Move, at, finger};
}
Step ReleaseAt(Vector2 at, int finger = 0) {
    return {Step::Release, at, finger};
}
Step DragFrom(Vector2 from, Vector2 to) {
    return {Step::Drag, from, 0, to};
}
Step Wait(double seconds) {
    return {Step::Wait, {}, 0, {}, seconds};
}

void Play(TapPage& w, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Tap:
            w.world.Tap(s.at, s.finger);
            break;
        case Step::TapOn:
            // Turns the item's local position into a screen point by adding the centre: (-300,
            // -300) becomes (660, 240). It is worked out when the step runs, so it finds an item
            // in the middle of a glide.
            w.world.Tap(w.At(s.item) + Vector2{960, 540});
            break;
        case Step::Press:
            w.world.Press(s.at, s.finger);
            break;
        case Step::Move:
            w.world.Move(s.at, s.finger);
            break;
        case Step::Release:
            w.world.Release(s.at, s.finger);
            break;
        case Step::Drag:
            w.world.Drag(s.at, s.to, 0.3);
            break;
        case Step::Wait:
            // Seconds become frames at 60 a second, rounded to the nearest: 0.5 s gives 30 frames.
            // The lower bound of one frame makes a zero wait still deliver the queued events.
            w.world.StepFrames(std::max(1, static_cast<int>(s.seconds * 60 + 0.5)));
            break;
        }
    }
}

// One row of the table: the steps to play and everything expected once the items have settled. The
// rows are filled by position, so the order of these fields must match them.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> drops; // what the page judged, in order
    int lifted;                     // the item waiting, lifted, at the end; -1: none
    std::vector<Vector2> places;    // where the items are once everything has settled
    std::size_t picks;              // "item_pick" heard
    std::size_t backs;              // "item_back" heard
};

// Local coordinates, as At returns them. The homes come from the items' screen positions, 660 -
// 960 = -300 and 1260 - 960 = 300; a placed item lies 300 lower.
const Vector2 Home0{-300, 0};
const Vector2 Home1{300, 0};
const Vector2 Placed0{-300, -300};
const Vector2 Placed1{300, -300};

TEST(TapToPlace, TheSharedPageLiftsPlacesAndPutsBackByTaps) {
    // Two rules run through the expected values. Only a tap or a drop on a place is judged:
    // putting an item back by tapping the floor, the item itself or another item leaves `drops`
    // empty and plays no "item_back", which belongs to a wrong placement. And "item_pick" counts
    // lifts, so dragging an item that is already lifted does not add a second one.
    const std::vector<Case> cases{
        {"a tap lifts the item where it rests", {TapAt(Item0)}, {}, 0, {Home0, Home1}, 1, 0},
        {"a small wobble of the finger is still a tap",
         {PressAt(Item0), Frame(), MoveTo(Item0 + Vector2{25, -20}), Frame(),
          ReleaseAt(Item0 + Vector2{25, -20}), Frame()},
         {},
         0,
         {Home0, Home1},
         1,
         0},
        {"a tap on its place puts it there",
         {TapAt(Item0), Wait(0.5), TapAt(Target0 + Vector2{120, 60})},
         {"right 0"},
         -1,
         {Placed0, Home1},
         1,
         0},
        {"a tap on a wrong place sends it back as a wrong drop does",
         {TapAt(Item0), TapAt(Target1)},
         {"wrong 0"},
         -1,
         {Home0, Home1},
         1,
         1},
        {"a tap on another item lifts that one instead",
         {TapAt(Item0), Wait(1), TapAt(Item1)},
         {},
         1,
         {Home0, Home1},
         2,
         0},
        {"a tap on the empty floor puts it back",
         {TapAt(Item0), TapAt(Empty)},
         {},
         -1,
         {Home0, Home1},
         1,
         0},
        {"a tap on the lifted item puts it down again",
         {TapAt(Item0), TapAt(Item0)},
         {},
         -1,
         {Home0, Home1},
         1,
         0},
        {"a tap during the glide to the tapped place is ignored",
         {TapAt(Item0), TapAt(Target0), TapAt(Item1)},
         {"right 0"},
         -1,
         {Placed0, Home1},
         1,
         0},
        {"a tap on an item snapping into place lifts nothing",
         {TapAt(Item0), TapAt(Target0), Wait(0.45), TapOn(0)},
         {"right 0"},
         -1,
         {Placed0, Home1},
         1,
         0},
        {"a tap on an item gliding back lifts nothing",
         {TapAt(Item0), TapAt(Target1), Wait(0.45), TapOn(0)},
         {"wrong 0"},
         -1,
         {Home0, Home1},
         1,
         1},
        {"of two fingers tapping two items at once, the first lifts and the other is ignored",
         {PressAt(Item0, 0), PressAt(Item1, 1), Frame(), ReleaseAt(Item0, 0), ReleaseAt(Item1, 1),
          Frame()},
         {},
         0,
         {Home0, Home1},
         1,
         0},
        {"the second finger's tap does not place the first finger's item",
         {PressAt(Item0, 0), PressAt(Target0, 1), Frame(), ReleaseAt(Item0, 0), Frame(),
          ReleaseAt(Target0, 1), Frame()},
         {},
         0,
         {Home0, Home1},
         1,
         0},
        {"dragging still works",
         {DragFrom(Item0, Target0)},
         {"right 0"},
         -1,
         {Placed0, Home1},
         1,
         0},
        {"a lifted item can be dragged to its place",
         {TapAt(Item0), DragFrom(Item0, Target0)},
         {"right 0"},
         -1,
         {Placed0, Home1},
         1,
         0},
        {"dragging another item puts the lifted one back",
         {TapAt(Item0), Wait(1), DragFrom(Item1, Target1)},
         {"right 1"},
         -1,
         {Home0, Placed1},
         2,
         0},
        {"a swipe over the empty floor leaves the item lifted",
         {TapAt(Item0), DragFrom(Empty, Empty + Vector2{200, 0})},
         {},
         0,
         {Home0, Home1},
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the sound counts, the drops and the hint timer start from
        // zero.
        TapPage w;
        Play(w, c.steps);
        // Long enough for the glides to end, but short of the next hint, which would put a lifted
        // item back and spoil the cases that end with one.
        w.world.StepSeconds(1.5);
        EXPECT_EQ(w.page->Drops, c.drops);
        if (c.lifted < 0) {
            EXPECT_FALSE(w.page->IsItemLifted());
            EXPECT_EQ(w.page->GetActiveItem(), nullptr);
        } else {
            EXPECT_TRUE(w.page->IsItemLifted());
            EXPECT_EQ(w.page->GetActiveItem(), &w.Item(static_cast<std::size_t>(c.lifted)));
        }
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_NEAR(w.At(i).x, c.places[i].x, 0.5f) << "item " << i;
            EXPECT_NEAR(w.At(i).y, c.places[i].y, 0.5f) << "item " << i;
            // With `lifted` at -1 this is false for every item, so all of them must be at normal
            // size and still.
            const bool lifted = static_cast<int>(i) == c.lifted;
            // A lifted item stays grown and swings; every other one is back to its size, still.
            EXPECT_NEAR(w.Scale(i), lifted ? w.Item(i).ZoomCoef : 1.0f, 0.02f) << "item " << i;
            EXPECT_EQ(w.Item(i).IsWiggling(), lifted) << "item " << i;
            // Depth is compared only for items not yet in place: such an item is at the active
            // depth exactly when it is the lifted one.
            if (!w.Item(i).IsSnap) {
                EXPECT_EQ(w.Item(i).View->GetDepth() == game::ItemBase::ActiveDepth, lifted)
                    << "item " << i;
            }
        }
        EXPECT_EQ(w.Started("item_pick"), c.picks);
        EXPECT_EQ(w.Started("item_back"), c.backs);
        // One "right_answer" is expected for each judged drop that begins with "right"; rfind with
        // position 0 tests just the start of the string.
        EXPECT_EQ(w.Started("right_answer"),
                  static_cast<std::size_t>(
                      std::count_if(c.drops.begin(), c.drops.end(), [](const std::string& d) {
                          return d.rfind("right", 0) == 0;
                      })));
    }
}

TEST(TapToPlace, TheLiftedItemSwingsItsPictureAndComesToRestUnturned) {
    TapPage w;
    w.world.Tap(Item0);
    // Lets the item finish lifting before the swing is measured.
    w.world.StepSeconds(0.6);
    // The swing turns the picture under the item, so the angle is read from View and not from the
    // item itself.
    engine::Transform& picture = w.Item(0).View->GetTransform();
    float least = 0, most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        w.world.StepFrames(1);
        const float z = picture.GetLocalEulerAngles().z;
        // Angles above 180 are turned into negative ones, so that a swing to the other side is
        // seen as such: 350 becomes -10. Without this `least` would stay at 0.
        least = std::min(least, z > 180 ? z - 360 : z);
        most = std::max(most, z > 180 ? z - 360 : z);
    }
    // The angle is sampled once a frame and may miss the very peak, so 80 percent of the full
    // swing on each side is enough.
    EXPECT_LT(least, -game::ItemBase::WiggleDegrees * 0.8f);
    EXPECT_GT(most, game::ItemBase::WiggleDegrees * 0.8f);
    w.world.Tap(Empty);
    // The picture must be upright as soon as the item is put back, and still be so after the glide
    // has ended.
    EXPECT_NEAR(picture.GetLocalEulerAngles().z, 0.0f, 1e-3f);
    w.world.StepSeconds(1);
    EXPECT_NEAR(picture.GetLocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST(TapToPlace, TheMouseTapsAsAFingerDoesAndTheLevelEndsCountingTheTaps) {
    TapPage w;
    // The mouse goes through the same Tap call as a finger, with this value as the pointer's
    // number.
    const int mouse = test::TestWorld::Mouse;
    for (const auto& [item, target] : {std::pair{Item0, Target0}, std::pair{Item1, Target1}}) {
        w.world.Tap(item, mouse);
        w.world.StepSeconds(0.3);
        w.world.Tap(target, mouse);
        w.world.StepSeconds(1);
    }
    EXPECT_EQ(w.page->Drops, (std::vector<std::string>{"right 0", "right 1"}));
    // Each item took two taps, one to lift and one to place, but counts as one drop by tap. Level
    // 0 comes from the "0 1" argument given in TapPage.
    EXPECT_TRUE(w.world.LogContains("Level 0 of test done (drops: 2 by tap, 0 by drag)"))
        << testing::PrintToString(w.world.LastLogLines(10));
    EXPECT_TRUE(w.app->AppOptions->GetLevelFlag(0));
}

TEST(TapToPlace, WithTheOptionOffATapIsADropOnTheSpot) {
    TapPage w(false);
    EXPECT_FALSE(w.page->IsTapToPlace());
    // Without the option the press picks the item and the release drops it where it rests, away
    // from its target, so it is judged wrong at once.
    w.world.Tap(Item0);
    EXPECT_EQ(w.page->Drops, (std::vector<std::string>{"wrong 0"}));
    EXPECT_FALSE(w.page->IsItemLifted());
    EXPECT_EQ(w.page->GetActiveItem(), nullptr);
}

TEST(TapToPlace, AForgottenLiftedItemGoesBackWhenTheHintComes) {
    TapPage w;
    w.world.StepSeconds(1); // before the first hint (3 s after the start)
    w.world.Tap(Item1);
    ASSERT_TRUE(w.page->IsItemLifted());
    const int hints = w.page->Hints;
    // Without the lift the first hint would come about 2 s from here. The lift starts a 7 s
    // interval instead: 6.5 s is short of it, and 7.5 s is past.
    w.world.StepSeconds(6.5);
    EXPECT_EQ(w.page->Hints, hints) << "the lift put the hint off by one interval";
    w.world.StepSeconds(1);
    EXPECT_EQ(w.page->Hints, hints + 1);
    EXPECT_FALSE(w.page->IsItemLifted());
    // Time for the item to shrink back to its normal size after the hint has let it go.
    w.world.StepSeconds(1);
    EXPECT_NEAR(w.Scale(1), 1.0f, 0.02f);
    EXPECT_FALSE(w.Item(1).IsWiggling());
}

TEST(TapToPlace, TheOptionIsReadAgainAtEachVisit) {
    TapPage w;
    EXPECT_TRUE(w.page->IsTapToPlace());
    w.world.Tap(Item0);
    ASSERT_TRUE(w.page->IsItemLifted());
    // Leaves with the item still lifted, so the page has to drop that state by itself.
    orvanta::EntryPointBase::NavigationController->GoBack();
    w.world.StepSeconds(2);
    EXPECT_FALSE(w.page->IsItemLifted()) << "leaving lets the lifted item go";
    w.app->AppOptions->SetTapToPlace(false);
    // The page object is reused and its count goes on, so the wait below needs the number from
    // before this visit.
    const int games = w.page->Games;
    orvanta::EntryPointBase::NavigationController->NavigateTo(*w.page,
                                                              std::any(std::string("0 1")));
    for (int i = 0; i < 600 && w.page->Games == games; ++i)
        w.world.StepFrames(1);
    EXPECT_FALSE(w.page->IsTapToPlace());
    // The hint controller keeps its own copy of the setting, so it is checked as well as the page.
    EXPECT_FALSE(w.hints->IsTapToPlace());
}

} // namespace
