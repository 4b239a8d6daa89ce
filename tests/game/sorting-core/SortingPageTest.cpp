/*
 * Plays a small sorting game as a page of the running app and checks the shared page code from
 * outside: opening, dragging, hints, leaving, and the progress stored when a level ends. The Page
 * fixture builds the scene and wires the page; each test then opens it through the navigation
 * controller and sends scripted fingers, which take effect as the world steps its frames. Results
 * are read from the page's own records (Games, Drops, Hints), from the sounds started and from the
 * stored options. Timing matters throughout, since glides, hints and the return to the start page
 * need simulated seconds to pass before they can be checked.
 */
#include "engine/audio/AudioSource.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/SortingWorld.h"
#include "tests/game/sorting-core/TestSortingPage.h"

#include <any>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using engine::Vector2;

namespace {

// Reports every pointer left of x = 1800: the strip to the right is outside the page's area.
class AreaReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    bool IsPointInner(engine::Vector3 point) const override { return point.x < 1800; }
};

// The test mini-game as a page of the app, on a 1920 x 1080 screen at layout scale 1: the
// items rest at screen (660, 540) and (1260, 540), their targets 300 pixels below.
struct Page : testing::Test, sortingtest::SortingWorld {
    sortingtest::TestSortingPage* page = nullptr;
    game::DragHintController* hints = nullptr;

    // Screen y grows upwards, so a target below its item has the smaller y: 540 - 300 = 240. The
    // screen centre (960, 540) is local (0, 0) for the items, so item 0 rests at local x = 660 -
    // 960 = -300 and item 1 at 1260 - 960 = 300.
    static constexpr Vector2 Item0{660, 540};
    static constexpr Vector2 Item1{1260, 540};
    static constexpr Vector2 Target0{660, 240};
    static constexpr Vector2 Target1{1260, 240};
    static constexpr Vector2 Empty{960, 900};

    // The page object is made inactive before its components are added, so the page's references
    // are filled in while it is inactive, and the scene is loaded only after the last of them is
    // set.
    Page() {
        engine::SceneObject& object = world.Scene().CreateObject("TestGame", &root->GetTransform());
        object.SetActive(false);
        page = &object.AddComponent<sortingtest::TestSortingPage>();
        page->ManipulationReporter = &object.AddComponent<AreaReporter>();
        page->ItemsContainer =
            world.Scene().CreateObject("Items", &object.GetTransform()).GetTransform();
        hints = &world.Scene()
                     .CreateObject("Hints", &object.GetTransform())
                     .AddComponent<game::DragHintController>();
        page->HintController = hints;
        page->HomeButton = world.Scene().CreateObject("Home", &object.GetTransform());
        page->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
        world.Scene().Load();
        world.StepSeconds(2);
    }

    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
    game::OptionsProvider& Options() { return *app->AppOptions; }
    // The argument holds the level and then the difficulty: "12 3" opens level 12 at difficulty 3.
    // The games count is taken before navigating, so a second visit waits for its own game (from 1
    // to 2) and is not satisfied by the first one. The wait gives up after 600 frames without
    // failing; the caller's own expectations then show that no game started.
    void Open(const std::string& arg = "0 1") {
        const int games = page->Games;
        Nav().NavigateTo(*page, std::any(arg));
        // Until the page has appeared and started its game.
        for (int i = 0; i < 600 && page->Games == games; ++i)
            world.StepFrames(1);
    }
    void Drag(Vector2 from, Vector2 to) { world.Drag(from, to, 0.3); }
};

TEST_F(Page, OpeningReadsTheArgumentStartsTheGameAndItsMusicLoud) {
    Open("12 3");
    EXPECT_EQ(page->GetCurrentLevel(), 12);
    EXPECT_EQ(page->GetDifficultyLevel(), 3);
    EXPECT_EQ(page->Games, 1);
    EXPECT_EQ(Options().GetPrevOpenLevel(), 12) << "an unfinished level is remembered";
    EXPECT_TRUE(page->HomeButton->IsActiveSelf());
    EXPECT_EQ(Started("test_music"), 1u);
    world.StepSeconds(1); // the fade up
    EXPECT_NEAR(app->AppMediaPlayer->GetBackgroundMusic()->GetVolume(), 0.5f, 1e-3f);
}

TEST_F(Page, ARightDragSnapsAWrongOneGlidesBack) {
    Open();
    // A drop need not be exact: this one is about 112 pixels from the target's centre and still
    // counts as right.
    Drag(Item0, Target0 + Vector2{100, 50});
    Drag(Item1, Target0);
    EXPECT_EQ(page->Drops, (std::vector<std::string>{"right 0", "wrong 1"}));
    EXPECT_EQ(Started("item_pick"), 2u);
    // The drops were judged on release, but the snap and the glide back take time, so positions
    // are read a second later.
    world.StepSeconds(1);
    EXPECT_TRUE(page->Item(0)->IsSnap);
    EXPECT_EQ(page->Item(0)->GetTransform().GetLocalPosition().y, -300.0f);
    EXPECT_EQ(page->Item(1)->GetTransform().GetLocalPosition().x, 300.0f) << "back at its start";
    EXPECT_EQ(page->Item(1)->View->GetDepth(), game::ItemBase::DefaultDepth);

    // Item 0 now lies on its target, so this press lands right on it and still must not make it
    // active.
    world.Press(Target0);
    world.StepFrames(2);
    EXPECT_EQ(page->GetActiveItem(), nullptr) << "a snapped item is never picked again";
    world.Release(Target0);
    world.StepFrames(1);
}

TEST_F(Page, OfTwoFingersInOneFrameTheFirstPicksAndTheOtherIsIgnored) {
    Open();
    // Both presses are queued before a single frame runs, so the page sees them together and has
    // to choose by their order.
    world.Press(Item0, 0);
    world.Press(Item1, 1);
    world.StepFrames(1);
    EXPECT_EQ(page->GetActiveItem(), page->Item(0));
    world.Move(Item1 + Vector2{0, 100}, 1);
    world.StepFrames(1);
    EXPECT_EQ(page->Item(1)->GetTransform().GetLocalPosition().y, 0.0f)
        << "the second finger moves nothing";
    world.Release(Item1 + Vector2{0, 100}, 1);
    world.StepFrames(1);
    EXPECT_EQ(page->GetActiveItem(), page->Item(0)) << "only the carrying finger drops";
    // Finger 0 never moved, so its item is judged where it rests, 300 pixels from its target: a
    // wrong drop.
    world.Release(Item0, 0);
    world.StepFrames(1);
    EXPECT_EQ(page->Drops, (std::vector<std::string>{"wrong 0"}));
}

TEST_F(Page, AFingerSlidingOntoAnItemPicksItAndOneLeavingTheAreaDropsAtOnce) {
    Open();
    world.Press(Empty);
    world.StepFrames(1);
    EXPECT_EQ(page->GetActiveItem(), nullptr);
    // The finger stays down and slides from the empty floor; there is no second press.
    world.Move(Item1);
    world.StepFrames(1);
    EXPECT_EQ(page->GetActiveItem(), page->Item(1));
    world.Move(Item1 + Vector2{100, 0});
    world.StepFrames(1);
    EXPECT_EQ(page->Item(1)->GetTransform().GetLocalPosition().x, 400.0f)
        << "carried at the finger's offset";
    // x = 1850 is past the 1800 limit of AreaReporter, so the finger stops being reported while it
    // is still down. The drop has to come from that loss, because the release is sent only after
    // the checks.
    world.Move({1850, 540});
    world.StepFrames(1);
    EXPECT_EQ(page->Drops, (std::vector<std::string>{"wrong 1"}))
        << "judged the frame the finger left";
    EXPECT_EQ(page->GetActiveItem(), nullptr);
    world.Release({1850, 540});
    world.StepFrames(1);
}

TEST_F(Page, TheHintTimerRestartsAfterADropOnlyWhileItemsRemain) {
    // Set before the game opens, so the first right drop switches to a short interval and the test
    // need not wait for the usual one.
    hints->HintRepeatTimeNext = 1;
    Open();
    Drag(Item0, Target0); // right: the interval becomes 1 s, item 1 remains
    // 1.2 s covers one interval of 1 s but not two, so exactly one hint is expected.
    world.StepSeconds(1.2);
    EXPECT_EQ(page->Hints, 1);
    Drag(Item1, Empty); // the last open item dropped wrong: restarted
    world.StepSeconds(1.2);
    EXPECT_EQ(page->Hints, 2);
    world.StepSeconds(0.5);
    Drag(Item1, Target1); // no open item is left: not restarted
    // Read after the drag, so only later hints could change the result. The 1.5 s that follow
    // exceed the 1 s interval: a restarted timer would be noticed.
    const int before = page->Hints;
    world.StepSeconds(1.5);
    EXPECT_EQ(page->Hints, before);
}

TEST_F(Page, HintsComeAtTheStartDelayThenEverySevenThenEveryTwelveSeconds) {
    Open();
    // The start delay is 3 s. 2.9 s falls just short of it and 3.1 s is just past; the next 7 s
    // reach 10.1 s, past the second hint due at 3 + 7 = 10 s.
    world.StepSeconds(2.9);
    EXPECT_EQ(page->Hints, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(page->Hints, 1);
    world.StepSeconds(7);
    EXPECT_EQ(page->Hints, 2);
    Drag(Item0, Target0);
    Drag(Item1, Empty); // the second drop is wrong: the right one changed the interval once
    // Counted from the last drop, 11.5 s is well past the old 7 s interval but short of 12 s, and
    // 12.2 s is past it.
    world.StepSeconds(11.5);
    EXPECT_EQ(page->Hints, 2);
    world.StepSeconds(0.7);
    EXPECT_EQ(page->Hints, 3);
    hints->ChangeHintInterval();
    EXPECT_EQ(hints->GetHintInterval(), 12) << "a second right answer does not change it again";
}

TEST_F(Page, APageLeftMidGameStartsFreshWithItsMusicAgain) {
    Open();
    Drag(Item0, Target0);
    // Kept for its address only: the page empties its items when left, so this pointer must not be
    // followed afterwards.
    const game::ItemBase* first = page->Item(0);
    Nav().GoBack();
    world.StepSeconds(2);
    EXPECT_TRUE(page->Items.empty());
    // Other music plays between the visits, so the second start of test_music has to come from
    // reopening the page.
    app->AppMediaPlayer->PlayBackgroundMusic("menu_music"); // as the map does
    Open();
    EXPECT_EQ(page->Games, 2);
    ASSERT_EQ(page->Items.size(), 2u);
    EXPECT_NE(page->Item(0), first);
    EXPECT_FALSE(page->Item(0)->IsSnap);
    EXPECT_EQ(Started("test_music"), 2u);
}

TEST_F(Page, FinishingALevelStoresItsProgressThenWithoutARideGoesBackToTheMapAfterTheDelay) {
    Open();
    Drag(Item0, Target0);
    Drag(Item1, Target1);
    // These checks run straight after the last drop, before any waiting: the progress is stored
    // when the level is finished, not when the page closes.
    EXPECT_EQ(Started("level_done"), 1u);
    EXPECT_EQ(Options().GetCurrency(), 1);
    EXPECT_EQ(Options().GetEarnedCurrency(), 1);
    EXPECT_EQ(Options().GetOpenLevels(), 1);
    EXPECT_TRUE(Options().GetLevelFlag(0));
    EXPECT_TRUE(Options().GetNewLevelOpen());
    EXPECT_EQ(Options().GetPlimoHatProgress(), 1);
    world.StepSeconds(1.8);
    EXPECT_EQ(Nav().ActivePage(), page);
    world.StepSeconds(2.5);
    EXPECT_EQ(Nav().ActivePage(), app->StartPage.Get());
    EXPECT_TRUE(world.LogContains("no level-finish template")) << "without a ride, said once";
}

TEST_F(Page, AReplayPaysNothingButCountsTowardTheHatAndNothingCountsWhileAHatWaits) {
    // Three finished levels earn a hat, so the progress runs 1, 2, 3 and the third finish opens
    // it.
    Options().SetNeedToNextHat(3);
    Open("4 1");
    // Calling the page's GoBack directly finishes the level without any drags.
    page->GoBack(2);
    EXPECT_EQ(Options().GetCurrency(), 1);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 1);
    page->GoBack(2); // the same level again
    EXPECT_EQ(Options().GetCurrency(), 1);
    EXPECT_EQ(Options().GetOpenLevels(), 1);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 2);
    EXPECT_FALSE(Options().GetOpenNewHat());
    page->GoBack(2);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 3);
    EXPECT_TRUE(Options().GetOpenNewHat());
    EXPECT_EQ(Options().GetNewHatStep(), 1);
    page->GoBack(2);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 3) << "a hat waits to be unlocked";
    EXPECT_EQ(Options().GetNewHatStep(), 1);

    // The waiting hat is cleared first, so that only the all-hats option can be what holds the
    // progress at 3.
    Options().SetOpenNewHat(false);
    Options().SetAllHatsOpen(true);
    page->GoBack(2);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 3) << "every hat is open";
    world.StepSeconds(2.5);
    EXPECT_EQ(Nav().ActivePage(), app->StartPage.Get()) << "one return for the last of the calls";
}

} // namespace

namespace {

TEST_F(Page, CountersAtTheIntegerLimitStayThereWhenALevelIsFinished) {
    // One more than this would overflow a signed int, so each counter has to stop here instead of
    // being increased.
    constexpr int top = std::numeric_limits<int>::max();
    Options().SetCurrency(top);
    Options().SetEarnedCurrency(top);
    Options().SetOpenLevels(top);
    Options().SetNeedToNextHat(2); // never reached: the progress stops at the limit
    Options().SetPlimoHatProgress(top);
    Open();
    page->GoBack(2);
    EXPECT_EQ(Options().GetCurrency(), top);
    EXPECT_EQ(Options().GetEarnedCurrency(), top);
    EXPECT_EQ(Options().GetOpenLevels(), top);
    EXPECT_EQ(Options().GetPlimoHatProgress(), top);
    EXPECT_TRUE(Options().GetLevelFlag(0));
}

TEST_F(Page, LeavingDuringTheWaitKeepsTheProgressAndEndsNothingLater) {
    Open();
    page->GoBack(2);
    Nav().GoBack();
    world.StepSeconds(1);
    EXPECT_EQ(Nav().ActivePage(), app->StartPage.Get());
    EXPECT_TRUE(Options().GetLevelFlag(0)) << "stored before the wait";
    // Taken after the page has been left, so a late return that only logged a warning would be
    // caught even though the active page stayed the same.
    const auto backs = world.LogCount(engine::LogLevel::Warning);
    world.StepSeconds(3);
    EXPECT_EQ(Nav().ActivePage(), app->StartPage.Get()) << "no second return from the start page";
    EXPECT_EQ(world.LogCount(engine::LogLevel::Warning), backs);
}

} // namespace
