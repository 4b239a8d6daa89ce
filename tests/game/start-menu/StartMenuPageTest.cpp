// The start menu as the child meets it: the entrance, the switches, the grown-ups' panel and
// popup, and the characters that play by themselves or when tapped.
#include "tests/game/start-menu/StartMenuWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using startmenutest::StartMenuWorld;

// These two are tolerances. Two frames allow about 0.033 seconds for things seen once per frame,
// and adding a fixed step gives about 0.053 for those that also wait for a timer tick.
constexpr double Frame = 1.0 / 60.0;
constexpr double FixedStep = 0.02;

// Reads the x scale alone: an object waiting for its entrance is shrunk to zero, and a positive
// scale means it has begun to appear.
bool Grown(const engine::SceneObject* o) {
    return o->GetTransform().GetLocalScale().x > 0;
}

TEST(StartMenuEntrance, TitleAtOneSecondThenTheSecondStepThePanelAndThePlayButtonsIdle) {
    // The setup runs before the page starts. Four hours since the first launch is past the
    // three-hour limit, without which the panel would stay hidden and its time could not be
    // measured.
    StartMenuWorld w([](StartMenuWorld& s) { s.FirstLaunchHoursAgo(4); });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    const double shown = w.shownAt;
    EXPECT_FALSE(Grown(w.title)) << "nothing of the entrance before its first second";
    // A value of -1 means not seen yet. An event that never happens keeps it and fails its check
    // below.
    double title = -1, first = -1, second = -1, play = -1, panel = -1, idle = -1;
    // Keeps the first moment at which the condition holds, counted from when the page was shown.
    // Later frames don't overwrite it, so a clip that goes on playing still reports its start.
    auto mark = [&](double& at, bool now) {
        if (at < 0 && now) at = w.Now() - shown;
    };
    // 240 frames are about four seconds, which leaves over a second after the last expected event
    // at 2.8.
    for (int i = 0; i < 240; ++i) {
        w.world.StepFrames(1);
        mark(title, w.title->GetComponent<engine::ClipPlayer>()->IsPlaying());
        mark(first, w.first->GetComponent<engine::ClipPlayer>()->IsPlaying());
        mark(second, w.second->GetComponent<engine::ClipPlayer>()->IsPlaying());
        mark(play, w.play->IsPlaying("play_pop"));
        mark(panel, w.panel->Showed());
        mark(idle, w.play->IsPlaying(game::StartMenuPage::PlayButtonIdleClip));
    }
    EXPECT_NEAR(title, 1.0, 2 * Frame);
    EXPECT_NEAR(first, 1.0, 2 * Frame);
    EXPECT_NEAR(second, 1.3, 2 * Frame);
    EXPECT_NEAR(play, 1.3, 2 * Frame);
    EXPECT_NEAR(panel, 1.8, 2 * Frame + FixedStep)
        << "the panel opens half a second after the second step";
    EXPECT_NEAR(idle, 2.8, 2 * Frame);
    EXPECT_TRUE(w.page->GetSceneObject().GetComponentInChildren<game::MoreGamesWidget>()->Showed());
    EXPECT_TRUE(w.clouds->IsActiveSelf());
}

TEST(StartMenuEntrance, ALaterVisitSkipsTheEntranceAndBreathesThePlayButtonAfterFiveSeconds) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    // The first visit's entrance must be over before leaving. Its last step, the play button's
    // idle clip, comes at about 2.8 seconds.
    w.world.StepSeconds(3.5);
    w.Nav().NavigateTo(*w.other);
    w.world.StepSeconds(1.0);
    ASSERT_FALSE(w.page->GetSceneObject().IsActiveInHierarchy());
    // The button is stopped and shrunk by hand while the page is away. Otherwise it might still
    // have its full size from the first visit, and the check after the return would prove nothing.
    w.play->Stop();
    w.play->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    w.Nav().GoBack();
    ASSERT_TRUE(w.StepUntilShown());
    const double shown = w.shownAt;
    w.world.StepFrames(1);
    EXPECT_EQ(w.play->GetTransform().GetLocalScale().x, 1.0f)
        << "the play button is shown at full size at once";
    double idle = -1;
    // Stops at the first sight of the idle clip. The limit of 400 frames is about 6.7 seconds, so
    // a clip that never starts fails the check below instead of looping for ever.
    for (int i = 0; i < 400 && idle < 0; ++i) {
        // Tested before each step, so the title is watched for the whole wait and not just on
        // arrival.
        EXPECT_FALSE(w.title->GetComponent<engine::ClipPlayer>()->IsPlaying())
            << "no second entrance";
        w.world.StepFrames(1);
        if (w.play->IsPlaying(game::StartMenuPage::PlayButtonIdleClip)) idle = w.Now() - shown;
    }
    EXPECT_NEAR(idle, 5.0, 2 * Frame + FixedStep);
}

// One row describes one switch through member pointers: button picks the field of StartMenuWorld
// and option the getter to ask. The name is also part of the sprite names, so "music" leads to
// "mainscreen_music_on_normal".
struct SwitchCase {
    const char* name;
    orvanta::UIButtonSimple* StartMenuWorld::*button;
    bool (game::OptionsProvider::*option)() const;
};

class StartMenuSwitches : public testing::TestWithParam<SwitchCase> {};

TEST_P(StartMenuSwitches, EachTapFlipsTheStoredOptionAndTheSwitchsSprites) {
    const SwitchCase c = GetParam();
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    orvanta::UIButtonSimple& button = *(w.*c.button);
    auto* sprite = button.GetSceneObject().GetComponent<engine::UISprite>();
    auto* image = button.GetSceneObject().GetComponent<orvanta::UIImageButtonSimple>();
    const std::string name = c.name;
    EXPECT_EQ(sprite->GetSpriteName(), "mainscreen_" + name + "_on_normal");
    // A fresh world starts with the option on, so the first tap turns it off. Three taps cover
    // both directions and show that a second switch-off works like the first.
    for (bool expected : {false, true, false}) {
        button.OnClick();
        w.world.StepFrames(1);
        EXPECT_EQ((w.Options().*c.option)(), expected) << "kept in the store";
        // The displayed sprite and the button's normal and pressed names must change together, so
        // that the picture still matches the option when the button is pressed or released.
        const std::string state = expected ? "_on" : "_off";
        EXPECT_EQ(sprite->GetSpriteName(), "mainscreen_" + name + state + "_normal");
        EXPECT_EQ(image->NormalSpriteName, "mainscreen_" + name + state + "_normal");
        EXPECT_EQ(image->PressedSpriteName, "mainscreen_" + name + state + "_pressed");
    }
}

// The row's name becomes the end of the test's name, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Both, StartMenuSwitches,
                         testing::Values(SwitchCase{"music", &StartMenuWorld::music,
                                                    &game::OptionsProvider::GetPlayBackgroundMusic},
                                         SwitchCase{"sound", &StartMenuWorld::sound,
                                                    &game::OptionsProvider::GetPlaySounds}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartMenuSwitchesSound, TheSwitchesShowTheStoredStatesAndSilenceWhatTheyTurnOff) {
    // Stored before the page starts, so the switch has to take its first picture from the options
    // and not from a tap.
    StartMenuWorld w([](StartMenuWorld& s) { s.Options().SetPlaySounds(false); });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    EXPECT_EQ(w.sound->GetSceneObject().GetComponent<engine::UISprite>()->GetSpriteName(),
              "mainscreen_sound_off_normal");
    EXPECT_EQ(w.music->GetSceneObject().GetComponent<engine::UISprite>()->GetSpriteName(),
              "mainscreen_music_on_normal");
    EXPECT_EQ(w.Started("menu_music"), 1u) << "the menu music plays on arrival";
    w.cat->Button->OnClick();
    w.world.StepFrames(2);
    EXPECT_EQ(w.Started("cat_meow"), 0u) << "sounds are off";
    EXPECT_EQ(w.Playing(w.cat), "cat_animation") << "the character still plays";

    w.music->OnClick();
    w.world.StepFrames(1);
    EXPECT_EQ(w.Stopped("menu_music"), 1u) << "music off stops it at once";
    w.music->OnClick();
    w.world.StepFrames(1);
    EXPECT_EQ(w.Started("menu_music"), 2u) << "music on starts it again";
    w.sound->OnClick();
    // The cat is still animating from its first tap and would ignore another. One second lets it
    // finish, and the test still ends before the first automatic tick at three seconds, so the
    // single meow can come from this tap alone.
    w.world.StepSeconds(1);
    w.cat->Button->OnClick();
    w.world.StepFrames(2);
    EXPECT_EQ(w.Started("cat_meow"), 1u);
}

// Each row fixes everything the panel's visibility is tested against: the time since the first
// launch, the build and the external links flag. The label becomes the end of the test's name.
struct PanelCase {
    const char* label;
    double hoursSinceFirstLaunch;
    const char* build;
    bool showExternalLinks;
    bool shown;
};

class StartMenuPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(StartMenuPanel, ShowsOnlyThreeHoursAfterTheFirstLaunchAndNeverInAmazonUnderground) {
    const PanelCase c = GetParam();
    StartMenuWorld w([&c](StartMenuWorld& s) {
        // A negative number means that no first launch is recorded, as on the very first run.
        if (c.hoursSinceFirstLaunch >= 0) s.FirstLaunchHoursAgo(c.hoursSinceFirstLaunch);
        s.app->BuildName = c.build;
        s.app->ShowExternalLinks = c.showExternalLinks;
    });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    EXPECT_EQ(w.panel->GetSceneObject().IsActiveSelf(), c.shown);
    // Three seconds go past the moment when the entrance opens the panel, at about 1.8, so a
    // hidden panel has had its chance to open by mistake.
    w.world.StepSeconds(3);
    EXPECT_EQ(w.panel->Showed(), c.shown) << "a hidden panel never opens by itself";
}

// 2.99 and 3.01 hours sit on either side of the limit. In the last two rows 30 hours is plenty, so
// what hides the panel is the Amazon Underground build in one and the missing external links in
// the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartMenuPanel,
    testing::Values(PanelCase{"FirstRun", -1, "googlePlayFree", true, false},
                    PanelCase{"JustUnderThreeHours", 2.99, "googlePlayFree", true, false},
                    PanelCase{"JustOverThreeHours", 3.01, "googlePlayFree", true, true},
                    PanelCase{"AmazonFull", 30, "amazonFull", true, true},
                    PanelCase{"AmazonUnderground", 30, "amazonUnderground", true, false},
                    PanelCase{"NoExternalLinks", 30, "googlePlayFree", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StartMenuPanelButtons, TheTabSlidesThePanelAndTheScreenCatcherClosesIt) {
    StartMenuWorld w([](StartMenuWorld& s) { s.FirstLaunchHoursAgo(5); });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    // Opening starts at about 1.8 seconds and the slide needs the rest. An x of 0 is the open
    // place and 230 the closed one.
    w.world.StepSeconds(2.5); // the entrance opens it
    ASSERT_TRUE(w.panel->Showed());
    EXPECT_NEAR(w.panel->GetTransform().GetLocalPosition().x, 0, 0.01);
    EXPECT_TRUE(w.panel->ScreenButton->GetSceneObject().IsActiveSelf());
    w.panel->ScreenButton->OnClick();
    w.world.StepSeconds(0.7);
    EXPECT_FALSE(w.panel->Showed());
    EXPECT_NEAR(w.panel->GetTransform().GetLocalPosition().x, 230, 0.01)
        << "slid back to its closed place";
    EXPECT_FALSE(w.panel->ScreenButton->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(w.panel->TapCollider->IsEnabled());

    w.panel->Button->OnClick();
    // A look in the middle of the slide, while the collider is off. With the 0.45 seconds below it
    // makes 0.7, the time given to the other slides here.
    w.world.StepSeconds(0.25);
    EXPECT_FALSE(w.panel->TapCollider->IsEnabled()) << "no touches while it slides";
    w.world.StepSeconds(0.45);
    EXPECT_TRUE(w.panel->Showed());
    EXPECT_NEAR(w.panel->GetTransform().GetLocalPosition().x, 0, 0.01);
    // The count covers the whole run, so one start also shows that neither the automatic opening
    // nor the catcher's closing played this sound. The tab plays it in both directions, which
    // makes 2 after the next tap.
    EXPECT_EQ(w.Started("more_games"), 1u);
    w.panel->Button->OnClick();
    w.world.StepSeconds(0.7);
    EXPECT_FALSE(w.panel->Showed());
    EXPECT_EQ(w.Started("more_games"), 2u);
}

// One row says which button to press in which build. The button is an index into the panel's
// AppsButtonsList, so the rows depend on the order of that list.
struct AppButtonCase {
    const char* label;
    const char* build;
    std::size_t button;
    const char* opened; // the bridge's log line
};

class StartMenuAppButtons : public testing::TestWithParam<AppButtonCase> {};

TEST_P(StartMenuAppButtons, EachOpensItsAppInTheCurrentStoreThroughTheBridge) {
    const AppButtonCase c = GetParam();
    StartMenuWorld w([&c](StartMenuWorld& s) { s.app->BuildName = c.build; });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    w.panel->AppsButtonsList[c.button]->HandleUsersAction();
    w.world.StepFrames(1);
    EXPECT_TRUE(w.world.LogContains(c.opened)) << w.world.LastLogLines(3)[0];
}

// The build decides both the list and the kind of identifier: Google Play rows expect a package
// name, Amazon rows that store's own product code. Button 3 appears under both stores, so the same
// place has to lead to a different identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartMenuAppButtons,
    testing::Values(AppButtonCase{"FreeEditionFirst", "googlePlayFree", 0,
                                  "EditorNativePlugin.ShowOtherApp(com.orvanta.tobbar.free)"},
                    AppButtonCase{"FullEditionWhenNoFree", "googlePlayFree", 3,
                                  "EditorNativePlugin.ShowOtherApp(com.orvanta.corvillo)"},
                    AppButtonCase{"AmazonBuildsUseTheAmazonList", "amazonFull", 0,
                                  "EditorNativePlugin.ShowOtherApp(B0ORVQLN01)"},
                    AppButtonCase{"AmazonListInOrder", "amazonFree", 3,
                                  "EditorNativePlugin.ShowOtherApp(B0ORVPLV01)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StartMenuAppButtonsMissing, AnAppTheStoreLacksOpensNothingAndSaysSo) {
    StartMenuWorld w([](StartMenuWorld& s) { s.app->BuildName = "samsungFull"; });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    w.panel->AppsButtonsList[1]->HandleUsersAction(); // mirrow2 is not in that store
    w.world.StepFrames(1);
    // The message proves that the tap reached its handler. Without it, the check that no app was
    // opened would also pass for a button that does nothing at all.
    EXPECT_TRUE(w.world.LogContains("more games: no store identifier for mirrow2"));
    EXPECT_FALSE(w.world.LogContains("ShowOtherApp"));
}

TEST(StartMenuPanelButtons, LeavingThePageClosesThePanelAndTheCatcher) {
    StartMenuWorld w([](StartMenuWorld& s) { s.FirstLaunchHoursAgo(5); });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    w.world.StepSeconds(2.5);
    ASSERT_TRUE(w.panel->Showed());
    // Leaves with the panel open, so the closing has to come from the page change and not from a
    // tap.
    w.Nav().NavigateTo(*w.other);
    w.world.StepSeconds(1.0);
    EXPECT_FALSE(w.panel->Showed());
    EXPECT_FALSE(w.panel->ScreenButton->GetSceneObject().IsActiveSelf());
    w.Nav().GoBack();
    ASSERT_TRUE(w.StepUntilShown());
    EXPECT_NEAR(w.panel->GetTransform().GetLocalPosition().x, 230, 0.01) << "back at its closed place";
    // A single tap must open the panel. If the page still took it for open after the return, this
    // tap would close it instead.
    w.panel->Button->OnClick();
    w.world.StepSeconds(0.7);
    EXPECT_TRUE(w.panel->Showed()) << "the tab opens it again (the page's state was cleared on leaving)";
}

TEST(StartMenuLinks, WithoutExternalLinksTheGrownUpsButtonsAreHiddenAndDeadWhileTheSwitchesWork) {
    StartMenuWorld w([](StartMenuWorld& s) {
        // Five hours would be enough to show the panel, so the missing links are what hides it
        // here.
        s.FirstLaunchHoursAgo(5);
        s.app->ShowExternalLinks = false;
    });
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    EXPECT_FALSE(w.rate->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(w.panel->GetSceneObject().IsActiveSelf());
    // OnClick is called directly, which works even on a hidden object. The handlers themselves
    // must therefore refuse, and hiding the buttons is not enough to pass.
    w.rate->OnClick();
    w.panel->Button->OnClick();
    w.world.StepFrames(2);
    EXPECT_TRUE(w.page->PopUps.empty());
    EXPECT_EQ(w.Started("more_games"), 0u);
    // The option starts on, so one tap on a working switch must leave it off.
    w.music->OnClick();
    w.world.StepFrames(1);
    EXPECT_FALSE(w.app->AppOptions->GetPlayBackgroundMusic());
}

TEST(StartMenuRateUs, OneRatePopupAtATimeAndLaterClosesIt) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    w.rate->OnClick();
    w.world.StepFrames(2);
    ASSERT_EQ(w.page->PopUps.size(), 1u);
    w.rate->OnClick();
    w.world.StepFrames(2);
    EXPECT_EQ(w.page->PopUps.size(), 1u) << "a second tap while it is open is ignored";
    // The list holds popups by a base type, so the cast is needed to reach the buttons. It gives
    // null for another kind of popup, and the assertion stops the test before that is used.
    auto* popup = dynamic_cast<orvanta::SimpleImagePopUpBase*>(w.page->PopUps[0].Get());
    ASSERT_NE(popup, nullptr);
    popup->LaterButton->HandleUsersAction();
    w.world.StepSeconds(1.0);
    // A closed popup may leave an empty reference in the list, so the check looks for live entries
    // and doesn't rely on the size.
    EXPECT_TRUE(std::none_of(w.page->PopUps.begin(), w.page->PopUps.end(),
                             [](const auto& p) { return bool(p); }));
    w.rate->OnClick();
    w.world.StepFrames(2);
    // Counts live entries for the same reason: the list may hold the closed popup's empty place as
    // well as the new one.
    EXPECT_EQ(std::count_if(w.page->PopUps.begin(), w.page->PopUps.end(),
                            [](const auto& p) { return bool(p); }),
              1)
        << "it opens again once closed";
}

TEST(StartMenuRateUs, YesAsksTheBridgeToRateTheAppAndCloses) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    w.rate->OnClick();
    w.world.StepFrames(2);
    // at() throws when the list is empty, which fails the test cleanly where the plain index would
    // read out of bounds.
    auto* popup = dynamic_cast<orvanta::SimpleImagePopUpBase*>(w.page->PopUps.at(0).Get());
    ASSERT_NE(popup, nullptr);
    // Opening the popup must not ask for a rating yet. This makes sure that the line found later
    // comes from the Yes button.
    EXPECT_FALSE(w.world.LogContains("EditorNativePlugin.RateThisApp"));
    popup->YesButton->HandleUsersAction();
    w.world.StepSeconds(1.0);
    EXPECT_TRUE(w.world.LogContains("EditorNativePlugin.RateThisApp"));
    EXPECT_TRUE(std::none_of(w.page->PopUps.begin(), w.page->PopUps.end(),
                             [](const auto& p) { return bool(p); }));
}

TEST(StartMenuLeaving, LeavingStopsTheSoundsButNotTheMusic) {
    StartMenuWorld w;
    w.Start();
    ASSERT_TRUE(w.StepUntilShown());
    w.cat->Button->OnClick();
    w.world.StepFrames(1);
    w.Nav().NavigateTo(*w.other);
    // Two frames are far less than the second other tests give a page change, so the meow has to
    // stop as leaving begins. The music is checked at the same moment and must have no stop
    // recorded.
    w.world.StepFrames(2);
    EXPECT_EQ(w.Stopped("cat_meow"), 1u);
    EXPECT_EQ(w.Stopped("menu_music"), 0u);
}

} // namespace
