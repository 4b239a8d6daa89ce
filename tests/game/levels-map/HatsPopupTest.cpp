/*
 * Plays levels on a test sorting page and opens the hats popup on the map, to check how progress
 * becomes a hat. A finished level stores a step in the options, and when the need is met the
 * options mark a new hat as waiting. The popup then shows a box that unlocks at a tap or after
 * three seconds, plays the reveal, fills in the progress bar and closes five seconds after the
 * unlock. With no hat waiting it shows the current hat and progress at once and stays open. Page
 * and popup share nothing here but the application's options, so levels must be finished before
 * the popup is opened.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "game/levels-map/HatsPopup.h"
#include "game/options/OptionsProvider.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/levels-map/MapPopupWorld.h"
#include "tests/game/sorting-core/TestSortingPage.h"

#include <any>

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using mappopuptest::MapPopupWorld;

// The map's side of the popup: it counts the unlocks it is told of.
struct Hats : testing::Test, MapPopupWorld {
    // Raised by the callback given to Init, so a value of 2 would mean that the tap and the timer
    // both unlocked.
    int unlocks = 0;

    // Opens the popup and hands it the options. Times in the tests are counted from this Init
    // call, not from the opening 0.2 s earlier.
    game::HatsPopup& Open() {
        game::HatsPopup& popup = OpenHats();
        world.StepSeconds(0.2); // the map waits before it calls Init
        popup.Init(app->AppOptions, [this] { ++unlocks; });
        return popup;
    }
    sortingtest::TestSortingPage* sorting = nullptr;

    Hats() {
        engine::SceneObject& object = world.Scene().CreateObject("TestGame", &app->GetTransform());
        // The page starts inactive, and FinishLevel brings it up through the navigation.
        object.SetActive(false);
        sorting = &object.AddComponent<sortingtest::TestSortingPage>();
        sorting->ItemsContainer = world.Scene().CreateObject("Items", &object.GetTransform()).GetTransform();
        sorting->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
    }
    // A level played on a sorting page, which stores the step toward the hat, and the way
    // back to the map.
    void FinishLevel(int level = 0) {
        auto& navigation = *orvanta::EntryPointBase::NavigationController;
        // The count before the level is kept because it goes on rising over several levels in one
        // test.
        const int games = sorting->Games;
        navigation.NavigateTo(*sorting, std::any(std::to_string(level) + " 1"));
        // The limit of 600 frames turns a level that never ends into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 600 && sorting->Games == games; ++i) world.StepFrames(1);
        ASSERT_GT(sorting->Games, games);
        sorting->GoBack(2);
        // Going back takes some frames, so wait until the map is the active page again.
        for (int i = 0; i < 600 && navigation.ActivePage() != page; ++i) world.StepFrames(1);
        ASSERT_EQ(navigation.ActivePage(), page);
        world.StepSeconds(0.5); // the slide back ends
    }
    static bool BarShown(game::HatsPopup& p) {
        return p.ProgressBar->GetSceneObject().IsActiveInHierarchy();
    }
    // Returns an empty string when track 0 plays nothing, so a comparison fails cleanly instead of
    // reading a null entry.
    static std::string Animation(game::HatsPopup& p) {
        auto entry = p.Skeleton->GetCurrent(0);
        return entry ? entry->GetAnimationName() : "";
    }
    // Until the popup's object is gone (or the limit).
    bool ClosesWithin(game::HatsPopup& p, double seconds) {
        // The loop ends as soon as this reference turns false, so the popup passed in must not be
        // used after a true result.
        engine::Ref<game::HatsPopup> ref(p);
        for (double t = 0; t < seconds && ref; t += test::TestWorld::FrameTime) world.StepFrames(1);
        return !ref;
    }
};

TEST_F(Hats, AFreshPlayerNeedsTwoLevelsForTheFirstHatThenThree) {
    EXPECT_EQ(Options().GetNeedToNextHat(), 2);
    FinishLevel();
    EXPECT_FALSE(Options().GetOpenNewHat());
    FinishLevel();
    ASSERT_TRUE(Options().GetOpenNewHat());

    game::HatsPopup& popup = Open();
    // Just past the three seconds after which the box opens without a tap.
    world.StepSeconds(3.1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 1);
    EXPECT_EQ(Options().GetNeedToNextHat(), 3);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 0);
    EXPECT_FALSE(Options().GetOpenNewHat());
    EXPECT_EQ(popup.Skeleton->GetSkinName(), "1");
    ASSERT_TRUE(ClosesWithin(popup, 5.5)); // five seconds after the unlock, then the shrink

    // The need is now 3, so the check at the top of the loop must still find no hat after 0, 1 and
    // 2 levels.
    for (int level = 1; level <= 3; ++level) {
        EXPECT_FALSE(Options().GetOpenNewHat()) << "after " << level - 1 << " of 3";
        FinishLevel(level);
    }
    EXPECT_TRUE(Options().GetOpenNewHat());
    // The hat earned by the third level has not been unlocked yet, so this further level must
    // leave the progress at 3.
    FinishLevel(4);
    EXPECT_EQ(Options().GetPlimoHatProgress(), 3) << "nothing counts while a hat waits";
    Open();
    world.StepSeconds(3.1);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 2);
    EXPECT_EQ(Options().GetNeedToNextHat(), 4);
}

TEST_F(Hats, TheWaitingBoxOpensAtATapAndItsTimerDoesNotUnlockASecondHat) {
    FinishLevel();
    FinishLevel();
    game::HatsPopup& popup = Open();
    EXPECT_EQ(Animation(popup), "new_hat_box_idle");
    EXPECT_FALSE(BarShown(popup)) << "no bar while the box waits";
    world.StepSeconds(0.3);
    world.Tap(BoxOnScreen);
    EXPECT_EQ(unlocks, 1) << "at the tap";
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 1);
    EXPECT_EQ(Animation(popup), "new_hat");
    EXPECT_FALSE(popup.SkeletonCollider->IsEnabled()) << "the box can be tapped no more";
    // Taps the same spot again to show that the disabled collider lets no second unlock through.
    world.Tap(BoxOnScreen);
    // 0.3 s and 3.5 s make 3.8 s since Init, so a timer left running would have unlocked by now.
    world.StepSeconds(3.5); // past the box's own 3 seconds
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 1);
    EXPECT_EQ(Options().GetNeedToNextHat(), 3);
}

TEST_F(Hats, AfterTheRevealTheBarFillsInASecondLaterAndThePopupClosesFiveSecondsAfterTheUnlock) {
    FinishLevel();
    FinishLevel();
    game::HatsPopup& popup = Open();
    // The unlock comes at 3 s, which puts this point 0.05 s into the reveal.
    world.StepSeconds(3.05);
    ASSERT_EQ(unlocks, 1);
    // 4.5 s since Init: the reveal is in its last moments, and 0.15 s later the idle has taken
    // over.
    world.StepSeconds(1.45);
    EXPECT_EQ(Animation(popup), "new_hat") << "still revealing";
    EXPECT_FALSE(BarShown(popup));
    world.StepSeconds(0.15);
    EXPECT_EQ(Animation(popup), "new_hat_idle");
    EXPECT_TRUE(popup.Skeleton->GetCurrent(0)->GetLoop());
    // 5.45 s since Init, still less than a second after the idle began. The next 0.3 s passes that
    // second.
    world.StepSeconds(0.8);
    EXPECT_FALSE(BarShown(popup)) << "the bar waits a second";
    world.StepSeconds(0.3);
    ASSERT_TRUE(BarShown(popup));
    EXPECT_EQ(popup.ProgressLabel->GetText(), "0 / 3");
    EXPECT_EQ(popup.ProgressLabelMask->GetText(), "0 / 3");
    // The hat just unlocked used up the old progress, so the bar starts from nothing toward the
    // new need of 3.
    EXPECT_FLOAT_EQ(popup.ProgressBar->GetValue(), 0);
    EXPECT_TRUE(popup.ProgressBarAnimation->IsPlaying());
    EXPECT_LT(popup.ProgressBar->GetTransform().GetLocalPosition().y, 0) << "sliding in";
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(popup.ProgressBar->GetTransform().GetLocalPosition().y, 0);
    // 3.05 + 1.45 + 0.15 + 0.8 + 0.3 + 0.5 = 6.25 s from Init, 3.2 s after the unlock.
    engine::Ref<game::HatsPopup> ref(popup);
    // 6.25 + 1.6 = 7.85 s, just before the closing time of 3 + 5 = 8 s. The 0.7 s allowed next
    // covers the rest and the shrink.
    world.StepSeconds(1.6);
    EXPECT_TRUE(ref) << "not yet five seconds after the unlock";
    EXPECT_TRUE(ClosesWithin(popup, 0.7)) << "closed by itself";
    EXPECT_TRUE(page->PopUps.empty());
}

TEST_F(Hats, OpenedBetweenHatsItShowsTheCurrentHatAndTheProgressAtOnce) {
    // One level toward the second hat.
    Options().SetCurrentPlimoHat(1);
    // Hat, step and need are set together to match the state after a first unlock, so no levels
    // have to be played for it.
    Options().SetNewHatStep(1);
    Options().SetNeedToNextHat(3);
    FinishLevel();
    game::HatsPopup& popup = Open();
    EXPECT_TRUE(BarShown(popup));
    EXPECT_EQ(popup.ProgressLabel->GetText(), "1 / 3");
    EXPECT_EQ(popup.ProgressLabelMask->GetText(), "1 / 3");
    EXPECT_NEAR(popup.ProgressBar->GetValue(), 1.0f / 3, 1e-6f);
    EXPECT_EQ(Animation(popup), "new_hat_idle");
    EXPECT_EQ(popup.Skeleton->GetSkinName(), "1");
    EXPECT_FALSE(popup.SkeletonCollider->IsEnabled()) << "nothing to unlock";
    world.StepSeconds(1);
    // One of three levels on a bar 600 wide gives 600 / 3 = 200.
    EXPECT_EQ(popup.ProgressBar->GetForeground()->GetWidth(), 200) << "a third of the 600 bar";
    world.Tap(BoxOnScreen);
    // Longer than both the box's three seconds and the five seconds to closing, so neither timer
    // may be running.
    world.StepSeconds(6);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 1);
    EXPECT_EQ(page->PopUps.size(), 1u) << "it closes only by its button";
}

TEST_F(Hats, TheFifteenthHatLeavesTheNeedAsItWasAndShowsNoBar) {
    Options().SetCurrentPlimoHat(14);
    Options().SetNewHatStep(14);
    Options().SetNeedToNextHat(42);
    // One short of the need: the next level makes 41 + 1 = 42 and earns the hat.
    Options().SetPlimoHatProgress(41);
    FinishLevel();
    ASSERT_TRUE(Options().GetOpenNewHat());
    EXPECT_EQ(Options().GetNewHatStep(), 15);
    game::HatsPopup& popup = Open();
    world.StepSeconds(3.1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 15);
    // After the last hat there is no further step to read, so the need keeps its old value. The
    // log check at the end makes sure that no lookup went past the list.
    EXPECT_EQ(Options().GetNeedToNextHat(), 42);
    EXPECT_EQ(popup.Skeleton->GetSkinName(), "15");
    world.StepSeconds(3);
    EXPECT_EQ(Animation(popup), "new_hat_idle");
    EXPECT_FALSE(BarShown(popup));
    EXPECT_FALSE(world.LogContains("outside the steps list"));
}

TEST_F(Hats, ASkeletonWithoutTheRevealGoesStraightToTheIdleAndTheBar) {
    FinishLevel();
    FinishLevel();
    game::HatsPopup& popup = Open();
    // An empty JSON object gives a skeleton with no animations. It is swapped in after Init, while
    // the box is still waiting, so the missing reveal is met at the unlock.
    popup.Skeleton->SetSkeletonData(engine::SkeletonData::Parse(std::string_view("{}"), world.Log(), "bare"));
    world.StepSeconds(3.1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(world.LogContains("new_hat"));
    // With no reveal to wait for, the bar's second runs from the unlock at 3 s. At 3.1 + 1.1 = 4.2
    // s it is already up.
    world.StepSeconds(1.1);
    EXPECT_TRUE(BarShown(popup));
    EXPECT_EQ(popup.ProgressLabel->GetText(), "0 / 3");
}

TEST_F(Hats, WithoutOptionsItSaysSoAndUnlocksNothing) {
    // Uses OpenHats directly, because Open would pass valid options to Init.
    game::HatsPopup& popup = OpenHats();
    popup.Init(nullptr, [this] { ++unlocks; });
    // Waits past the three seconds to show that no unlock timer was started either.
    world.StepSeconds(4);
    EXPECT_TRUE(world.LogContains("HatsPopup: no options"));
    EXPECT_EQ(unlocks, 0);
}

TEST(HatsPopupText, ProgressAndSkinNames) {
    EXPECT_EQ(game::HatsPopup::FormatProgress(1, 3), "1 / 3");
    EXPECT_EQ(game::HatsPopup::FormatProgress(12, 42), "12 / 42");
    // Zero means no hat yet and maps to the default skin. Other numbers are their own skin names.
    EXPECT_EQ(game::HatsPopup::SkinName(0), "default");
    EXPECT_EQ(game::HatsPopup::SkinName(7), "7");
    EXPECT_EQ(game::HatsPopup::SkinName(15), "15");
}

} // namespace
