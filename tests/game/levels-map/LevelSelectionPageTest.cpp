/*
 * Drives the map page with taps and drags on a stepped clock and checks what the player would see
 * and what gets stored. A test usually sets the stored options first and then loads, because the
 * map builds its icons, mascot and waiting rewards from them. After that it steps time and reads
 * the page shown, the mascot's place, the map's offset and the counts that Started keeps by name.
 * Those counts add up over a whole test, so an unchanged number means that nothing new was
 * started. The later groups add the auto player and a small hats popup to the same fixture.
 */
#include "tests/game/levels-map/MapWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

using engine::Vector2;

namespace {

struct Map : testing::Test, maptest::MapWorld {
    // The first level finished for the first time, as the level's end stores it.
    void FinishFirstTime(int level) {
        // The coin and the open level are added to what is already stored, so a test that sets the
        // currency to 6 first ends with 7. The open levels number works as the highest open index:
        // going from 0 to 1 opens icon 1.
        game::OptionsProvider& o = Options();
        o.SetNewLevelOpen(true);
        o.SetCurrency(o.GetCurrency() + 1);
        o.SetOpenLevels(o.GetOpenLevels() + 1);
        o.SaveLevelFlag(level, true);
        o.SetPrevOpenLevel(level);
        o.SetPlimoMapIndex(level);
    }
    // Loads the app and steps until the map starts playing the rewards.
    void LoadUntilRewards() {
        // Stops on the frame where the star starts, so a caller can time the rewards from there.
        // The limit of 300 frames keeps a map that never shows its rewards from hanging the test;
        // the caller's own check of the count then fails.
        world.Scene().Load();
        for (int i = 0; i < 300 && Started("star_in") == 0; ++i)
            world.StepFrames(1);
    }
    bool Busy() const { return map->IsMapBusy(); }
    // Plays the test game's two drops once its page is up.
    void PlayTheGame() {
        world.Drag({660, 540}, {660, 240}, 0.3);
        world.Drag({1260, 540}, {1260, 240}, 0.3);
    }
};

TEST_F(Map, TappingAClosedLevelPlaysItemBackAndLeavesTheMapIdle) {
    Load();
    EXPECT_FALSE(Busy());
    // No open level was stored, so icon 0 is the one that can be played and icon 2 is closed.
    EXPECT_NEAR(icons[2]->IconView->GetAlpha(), 0.4f, 1e-6f) << "closed icons are faded";
    EXPECT_NEAR(icons[0]->IconView->GetAlpha(), 1.0f, 1e-6f);
    TapIcon(2);
    EXPECT_EQ(Started("item_back"), 1u);
    EXPECT_FALSE(Busy());
    world.StepSeconds(3);
    EXPECT_EQ(Shown(), page);
    // The index is -1 as long as the mascot has not been sent to an icon.
    EXPECT_EQ(Options().GetPlimoMapIndex(), -1) << "the mascot did not move";
    EXPECT_EQ(Started("plimo_out"), 0u);
}

TEST_F(Map, TappingTheMascotsLevelOpensItWithoutFlying) {
    Options().SetOpenLevels(3);
    Options().SetPlimoMapIndex(1);
    Load();
    const engine::Vector3 stand = icons[1]->PlimoSettings.Target->GetLocalPosition();
    EXPECT_EQ(plimo->GetTransform().GetLocalPosition().x, stand.x) << "it stands at its icon";
    TapIcon(1);
    EXPECT_TRUE(Busy());
    // The result is the number of seconds waited, so the limit of 2 s further down also rules out
    // a flight of one second followed by the second's wait after landing.
    const double waited = UntilGameShown(3);
    EXPECT_EQ(Shown(), game);
    EXPECT_EQ(Started("plimo_out"), 0u) << "no flight";
    EXPECT_EQ(game->GetCurrentLevel(), 1);
    EXPECT_EQ(game->GetDifficultyLevel(), 2);
    // The tap burst (0.5 s), then the page's slide and load wait.
    EXPECT_LT(waited, 2.0);
}

TEST_F(Map, ANewLevelFliesTheMascotFromAnchorZeroInOneSecondAndOpensItASecondAfterLanding) {
    Load();
    const engine::Vector3 start = plimo->GetTransform().GetPosition();
    TapIcon(0);
    world.StepSeconds(0.5); // the tap burst
    EXPECT_TRUE(plimo->Particle.Get() == nullptr || plimo->Particle->IsActiveSelf());
    // The scroll (none needed at the left end) and the transformation (0.5 s).
    double waited = 0;
    // The start of the flight is polled frame by frame, so the timing below doesn't include the
    // burst or the transformation. The limit of 2 s ends the loop if the flight never starts, and
    // the assertion after it then fails.
    while (!plimo->IsFlying() && waited < 2) {
        world.StepFrames(1);
        waited += test::TestWorld::FrameTime;
    }
    ASSERT_TRUE(plimo->IsFlying());
    EXPECT_NEAR(plimo->GetTransform().GetPosition().x, start.x, 1.0f) << "from the path's start";
    double flight = 0;
    while (plimo->IsFlying() && flight < 3) {
        world.StepFrames(1);
        flight += test::TestWorld::FrameTime;
    }
    // Start and landing are seen only between frames, so the measured time may be a few frames
    // off.
    EXPECT_NEAR(flight, 1.0, 3 * test::TestWorld::FrameTime);
    EXPECT_EQ(Started("plimo_sphere_fly"), 1u);
    EXPECT_EQ(Started("plimo_in"), 1u);
    const engine::Vector3 stand = icons[0]->PlimoSettings.Target->GetLocalPosition();
    EXPECT_EQ(plimo->GetTransform().GetLocalPosition().x, stand.x);
    // At 0.9 s after landing the map must still be up. The next wait then covers the remaining
    // tenth of a second and the change of page.
    world.StepSeconds(0.9);
    EXPECT_EQ(Shown(), page) << "the level waits a second after the landing";
    EXPECT_LT(UntilGameShown(2), 1.5);
    EXPECT_EQ(Options().GetPlimoMapIndex(), 0);
}

TEST_F(Map, AFlightBackwardsAlsoLastsOneSecond) {
    // Level 1 lies two icons behind the mascot, so the path is longer than the single step from
    // the start, yet the flight must take the same second.
    Options().SetOpenLevels(5);
    Options().SetPlimoMapIndex(3);
    Load();
    TapIcon(1);
    double waited = 0;
    while (!plimo->IsFlying() && waited < 3) {
        world.StepFrames(1);
        waited += test::TestWorld::FrameTime;
    }
    ASSERT_TRUE(plimo->IsFlying());
    float lastX = plimo->GetTransform().GetLocalPosition().x;
    bool backwards = true;
    double flight = 0;
    while (plimo->IsFlying() && flight < 3) {
        world.StepFrames(1);
        flight += test::TestWorld::FrameTime;
        // The loop tests for flight before it steps, so the landing frame arrives here with the
        // mascot already down. It is left out of the direction check.
        if (!plimo->IsFlying()) break; // landed on its stand
        const float x = plimo->GetTransform().GetLocalPosition().x;
        // Once false, the flag stays false: a single step to the right fails the test even if the
        // mascot turns back later. The small margin absorbs float rounding.
        backwards = backwards && x <= lastX + 1e-3f;
        lastX = x;
    }
    EXPECT_TRUE(backwards) << "the path runs from icon 3 back to icon 1";
    EXPECT_NEAR(flight, 1.0, 3 * test::TestWorld::FrameTime);
    EXPECT_EQ(plimo->GetTransform().GetLocalPosition().x,
              icons[1]->PlimoSettings.Target->GetLocalPosition().x);
}

TEST_F(Map, ASecondTapDuringTheBurstOrTheFlightIsIgnored) {
    // Icons 0, 1 and 2 are all open, so the extra taps can't be turned down for being on closed
    // levels. They have to be ignored because a ride is already under way.
    Options().SetOpenLevels(3);
    Load();
    TapIcon(1);
    TapIcon(2); // during the tap burst
    // The burst takes 0.5 s, so the third tap comes about 0.3 s after it has ended.
    world.StepSeconds(0.8);
    TapIcon(0); // during the transformation or flight
    EXPECT_EQ(UntilGameShown(5) < 5, true);
    EXPECT_EQ(game->GetCurrentLevel(), 1);
    EXPECT_EQ(Started("plimo_out"), 1u);
    EXPECT_EQ(Options().GetPlimoMapIndex(), 1);
    EXPECT_EQ(Started("item_back"), 0u);
}

TEST_F(Map, TheFirstFinishShowsTheStarFliesOneCoinAndUnlocksTheNextIconASecondLater) {
    FinishFirstTime(0);
    // The plain Load is not used here, because the times below count from the frame in which the
    // star appears.
    LoadUntilRewards();
    EXPECT_TRUE(icons[0]->StarView->IsActiveSelf());
    EXPECT_EQ(Started("star_in"), 1u);
    EXPECT_TRUE(Busy());
    // The flag is cleared as soon as the rewards start, not when they end, so the same rewards are
    // no longer waiting from here on.
    EXPECT_FALSE(Options().GetNewLevelOpen());
    EXPECT_NEAR(icons[1]->IconView->GetAlpha(), 0.4f, 1e-6f) << "still closed until the unlock";

    double flight = 0;
    while (Started("coin_add") == 0 && flight < 2) {
        world.StepFrames(1);
        flight += test::TestWorld::FrameTime;
    }
    EXPECT_NEAR(flight, 0.5, 0.1) << "the coin flies for half a second";
    EXPECT_EQ(coins->Label->GetText(), "1");
    // Steps of 0.9 s and 0.2 s put the unlock between 0.9 s and 1.1 s after the coin.
    world.StepSeconds(0.9);
    EXPECT_EQ(Started("level_unlock"), 0u);
    world.StepSeconds(0.2);
    EXPECT_EQ(Started("level_unlock"), 1u) << "one second after the coin";
    // This is 1.7 s after the coin: the icon is fully visible but the map is still busy. It must
    // be free at 2.2 s.
    world.StepSeconds(0.6);
    EXPECT_NEAR(icons[1]->IconView->GetAlpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(Busy()) << "until the unlock burst ends";
    world.StepSeconds(0.5);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(page->HintLevel(), 1);
}

TEST_F(Map, OnAColdStartWithARewardWaitingTheCoinsLabelShowsTheOldCountUntilTheCoinLands) {
    Options().SetCurrency(6);
    FinishFirstTime(0); // the app was left during the ride: 7 stored, the reward still to show
    world.Scene().Load();
    ASSERT_NE(coins->Label, nullptr);
    // A set keeps every different text seen, so a label that showed 7 for just one frame would
    // leave two entries and fail the comparison.
    std::set<std::string> before; // what the label read while the map showed, before the coin
    for (int i = 0; i < 300 && Started("coin_add") == 0; ++i) {
        // The label is read before the step, so the frame that lands the coin is not recorded. The
        // page check leaves out frames in which the map is not shown yet.
        if (Shown() == page) before.insert(coins->Label->GetText());
        world.StepFrames(1);
    }
    EXPECT_EQ(before, std::set<std::string>{"6"});
    ASSERT_EQ(Started("coin_add"), 1u);
    EXPECT_EQ(coins->Label->GetText(), "7");
}

TEST_F(Map, AReplayShowsNoStarCoinOrUnlock) {
    FinishFirstTime(0);
    // The finished flag, the coin and the open level stay stored, so this flag alone decides that
    // no rewards play.
    Options().SetNewLevelOpen(false); // the rewards were shown before
    Load();
    world.StepSeconds(3);
    EXPECT_EQ(Started("star_in"), 0u);
    EXPECT_EQ(Started("coin_add"), 0u);
    EXPECT_EQ(Started("level_unlock"), 0u);
    EXPECT_TRUE(icons[0]->StarView->IsActiveSelf()) << "the star of a finished level stays";
    EXPECT_EQ(coins->Label->GetText(), "1");
    EXPECT_FALSE(Busy());
}

TEST_F(Map, PlayingALevelThroughBringsTheRewardsAndReplayingItBringsNone) {
    Load();
    TapIcon(0);
    ASSERT_LT(UntilGameShown(5), 5);
    PlayTheGame();
    EXPECT_EQ(game->Drops, (std::vector<std::string>{"right 0", "right 1"}));
    world.StepSeconds(4); // the end of the level and the way back
    ASSERT_EQ(Shown(), page);
    world.StepSeconds(3);
    EXPECT_EQ(Started("star_in"), 1u);
    EXPECT_EQ(Started("level_unlock"), 1u);
    EXPECT_EQ(Options().GetCurrency(), 1);
    EXPECT_EQ(Options().GetOpenLevels(), 1);

    TapIcon(0); // the mascot stands there: no flight
    ASSERT_LT(UntilGameShown(5), 5);
    PlayTheGame();
    // The same 7 s as the 4 s and 3 s of the first round, so late rewards would have had time to
    // show.
    world.StepSeconds(7);
    ASSERT_EQ(Shown(), page);
    EXPECT_EQ(Started("star_in"), 1u);
    EXPECT_EQ(Started("coin_add"), 1u);
    EXPECT_EQ(Started("level_unlock"), 1u);
    EXPECT_EQ(Options().GetCurrency(), 1) << "a replay pays nothing";
    EXPECT_FALSE(Busy());
}

TEST_F(Map, WithEveryGiftBoughtTheCoinsWidgetIsHiddenAndNoCoinFlies) {
    FinishFirstTime(0);
    // The finish is stored as usual, but with all gifts bought the whole reward sequence is left
    // out, the star's entrance included.
    Options().SetAllGiftsBought(true);
    Load();
    world.StepSeconds(3);
    EXPECT_FALSE(coins->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Started("star_in"), 0u);
    EXPECT_EQ(Started("coin_add"), 0u);
    EXPECT_FALSE(Busy());
}

TEST_F(Map, AfterTheLastLevelThereIsNoHintAndNoUnlock) {
    for (int i = 0; i < Icons - 1; ++i)
        Options().SaveLevelFlag(i, true);
    // The finish below adds one more, which makes the number equal to Icons. That is one past the
    // last index, so there is no icon left to unlock, though the coin still flies.
    Options().SetOpenLevels(Icons - 1);
    FinishFirstTime(Icons - 1);
    Load();
    world.StepSeconds(3);
    EXPECT_EQ(Started("coin_add"), 1u);
    EXPECT_EQ(Started("level_unlock"), 0u);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(page->HintLevel(), -1);
}

TEST_F(Map, DraggingStopsAtTheLeftEndAndAReleaseGlidesForASecond) {
    Options().SetOpenLevels(5);
    Load();
    // Dragging right at the left end: the map stays at offset 0.
    world.Drag({1000, 900}, {1600, 900}, 0.5);
    // Waits longer than the one-second glide, so the offset is read when the map is at rest.
    world.StepSeconds(1.2);
    EXPECT_EQ(map->GetOffset(), 0.0f);

    // A fast drag to the left, released at once: the map follows only part of the way and
    // then glides toward the finger for one second.
    world.Press({1600, 900});
    world.StepFrames(1);
    for (int i = 1; i <= 6; ++i) {
        // Six moves of 100 bring the finger from 1600 to 1000. A map fixed to the finger would
        // stand at -600.
        world.Move({1600 - 100.0f * i, 900});
        world.StepFrames(1);
    }
    world.Release({1000, 900});
    world.StepFrames(1);
    const float released = map->GetOffset();
    EXPECT_GT(released, -600.0f) << "the map lags behind the finger";
    EXPECT_LT(released, 0.0f);
    world.StepSeconds(0.5);
    const float midGlide = map->GetOffset();
    EXPECT_LT(midGlide, released);
    // Together with the half second before, this is 1.1 s after the release, just past the end of
    // the glide.
    world.StepSeconds(0.6);
    const float ended = map->GetOffset();
    EXPECT_LT(ended, midGlide);
    world.StepSeconds(1);
    EXPECT_EQ(map->GetOffset(), ended) << "the glide stops after a second";
    EXPECT_GT(ended, -600.0f);

    // Far to the left: the map stops at its right end.
    for (int k = 0; k < 4; ++k) {
        world.Drag({1800, 900}, {100, 900}, 1.5);
        world.StepSeconds(1.2);
    }
    // The offset is negative because the map moves left. It ends where the map's right edge meets
    // the edge of a 1920 wide view: a map 4000 wide would stop at -2080.
    EXPECT_NEAR(map->GetOffset(), -(MapWidth - 1920), 0.01f);
}

TEST_F(Map, TheMascotWearsItsHatAndFacesAsItsIconSays) {
    Options().SetOpenLevels(3);
    Options().SetPlimoMapIndex(2);
    Options().SetCurrentPlimoHat(0);
    Load();
    EXPECT_EQ(plimo->Skeleton->GetSkinName(), "default");
    EXPECT_EQ(plimo->GetTransform().GetLocalScale().x, -1.0f) << "icon 2 mirrors it";
    EXPECT_EQ(plimo->GetDepth(), 0);
    Options().SetCurrentPlimoHat(2);
    // Leaving the page and coming back makes the map dress the mascot again from the stored hat.
    // Hat 0 uses the skin "default", while hat 2 uses "2".
    orvanta::EntryPointBase::NavigationController->NavigateTo(*game, std::any(std::string("0 1")));
    world.StepSeconds(2);
    orvanta::EntryPointBase::NavigationController->GoBack();
    world.StepSeconds(2);
    EXPECT_EQ(plimo->Skeleton->GetSkinName(), "2");
}

TEST_F(Map, TheEscapeKeyIsOffWhileTheMapIsBusy) {
    FinishFirstTime(0);
    Load();
    // Load returns while the rewards are still playing, which lets the busy state be checked
    // first. The 4 s below outlast the coin, the wait and the unlock.
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(app->BackNavigationByEscape);
    EXPECT_TRUE(map->MapDisabler->IsActiveSelf());
    world.StepSeconds(4);
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(app->BackNavigationByEscape);
    EXPECT_FALSE(map->MapDisabler->IsActiveSelf());
}

TEST_F(Map, WithoutAHatsPopupADueHatIsLoggedAndTheMapStaysUsable) {
    // The fixture gives the page no popup template, so a due hat has nothing to open. The page
    // must log that and carry on without staying busy.
    Options().SetOpenNewHat(true);
    Load();
    EXPECT_TRUE(world.LogContains("no hats popup"));
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(page->IsPopupOpen());
}

} // namespace

#include "game/automation/AutoPlayer.h"

namespace {

TEST_F(Map, TheHandPointsAtTheNextLevelAndTheAutoPlayerTapsWhereItTaps) {
    // Levels 0 and 1 are finished and 2 is the highest open index, which leaves icon 2 for the
    // hand to point at.
    Options().SetOpenLevels(2);
    Options().SaveLevelFlag(0, true);
    Options().SaveLevelFlag(1, true);
    Load();
    auto& player = world.Scene().CreateObject("Auto Player").AddComponent<game::AutoPlayer>();
    int frames = 0;
    // Gives up after twelve seconds' worth of frames. The lower bound after the loop fails a
    // player that taps before the hand could have appeared.
    for (; frames < 60 * 12 && Shown() != game; ++frames) {
        player.Feed(world.Events());
        world.StepFrames(1);
    }
    ASSERT_EQ(Shown(), game) << "the player tapped where the hand pointed";
    EXPECT_GT(frames, 60 * 6) << "the hand comes after seven quiet seconds";
    EXPECT_EQ(player.MapTapsMade(), 1);
    EXPECT_EQ(Options().GetPlimoMapIndex(), 2) << "icon 2 is the next open level";
}

} // namespace

#include "game/levels-map/HatsPopup.h"

namespace {

// A hats popup with nothing but its cancel cross.
std::shared_ptr<engine::Prefab> HatsTemplate() {
    // Only CancelButton is assigned, so the popup has to run its whole sequence with its other
    // fields as constructed.
    return engine::Prefab::Create("Hats", [](engine::SceneObject& root) {
        auto& popup = root.AddComponent<game::HatsPopup>();
        engine::SceneObject& cross = root.GetScene().CreateObject("Cross", &root.GetTransform());
        cross.GetTransform().SetLocalPosition({800, 400, 0});
        cross.AddComponent<engine::BoxCollider>().SetSize({150, 150, 0});
        popup.CancelButton = &cross.AddComponent<orvanta::UIButtonSimple>();
    });
}

TEST_F(Map, ADueHatOpensTheHatsPopupWhichUnlocksItDressesTheMascotAndClosesItself) {
    // As the second finish leaves them.
    Options().SetOpenNewHat(true);
    Options().SetPlimoHatProgress(2);
    Options().SetNewHatStep(1);
    // Must be set before Load, since the popup opens by itself as the map comes up.
    page->HatsPopupTemplate = HatsTemplate();
    Load();
    EXPECT_TRUE(page->IsPopupOpen());
    EXPECT_EQ(Started("box_in"), 1u) << "0.2 s after the popup was made";
    // Used twice: the offset must equal this value while the popup is open and drop below it once
    // the map scrolls again.
    const float offset = map->GetOffset();
    world.Drag({1500, 900}, {700, 900}, 0.3);
    world.StepSeconds(1);
    EXPECT_EQ(map->GetOffset(), offset) << "the map is disabled under the popup";

    world.StepSeconds(2.5); // the box opens by itself 3 s after the popup's start
    EXPECT_EQ(Started("box_open"), 1u);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 1);
    EXPECT_EQ(Options().GetNeedToNextHat(), 3);
    EXPECT_EQ(plimo->Skeleton->GetSkinName(), "1") << "the map's mascot wears the new hat";
    EXPECT_TRUE(page->IsPopupOpen());
    // About 3.8 s have passed since Load, so this reaches 9.8 s, beyond the 3 s until the box
    // opens plus the 5 s until the popup closes.
    world.StepSeconds(6); // it closes itself 5 s after the unlock
    EXPECT_FALSE(page->IsPopupOpen());
    EXPECT_FALSE(Busy());
    world.Drag({1500, 900}, {700, 900}, 0.3);
    world.StepSeconds(1.5);
    EXPECT_LT(map->GetOffset(), offset) << "the map scrolls again";
}

TEST_F(Map, TheFifteenthHatHidesTheHatsButton) {
    auto& button = world.Scene().CreateObject("HatsButton", &page->GetTransform());
    page->HatsButton = &button.AddComponent<orvanta::UIButtonSimple>();
    // One hat short of the last: the unlock turns 14 into 15, which also sets the flag that all
    // hats are open.
    Options().SetCurrentPlimoHat(14);
    Options().SetNewHatStep(14);
    Options().SetOpenNewHat(true);
    page->HatsPopupTemplate = HatsTemplate();
    Load();
    // Long enough for the box to open by itself at 3 s.
    world.StepSeconds(4);
    EXPECT_EQ(Options().GetCurrentPlimoHat(), 15);
    EXPECT_TRUE(Options().GetAllHatsOpen());
    EXPECT_FALSE(button.IsActiveSelf());
}

} // namespace

namespace {

TEST_F(Map, AnIdleMascotPlaysASpecialAnimationEveryFourToSevenSeconds) {
    Load();
    int specials = 0;
    double idleFor = 0, longestIdle = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        world.StepFrames(1);
        const auto entry = plimo->Skeleton->GetCurrent(0);
        const bool special = entry && entry->GetAnimationName() == "plimo_unique_wave";
        // Timed between specials: the first idle began before the loop.
        if (special && idleFor > 0 && specials++ > 0) {
            // A special lasts many frames but is counted on its first one, because idleFor is back
            // at 0 for the rest. The first special only starts the measuring.
            longestIdle = std::max(longestIdle, idleFor);
            EXPECT_GE(idleFor, 4.0 - 0.05);
        }
        idleFor = special ? 0 : idleFor + test::TestWorld::FrameTime;
    }
    // Even with idle times of 7 s, four specials fit into the 40 s as long as each lasts under 3
    // s.
    EXPECT_GE(specials, 4);
    EXPECT_LE(longestIdle, 7.0 + 0.05);
}

} // namespace

namespace {

TEST_F(Map, TheMascotDrawsInFrontOfTheFrontLayerOrBehindItAsItsStandSays) {
    Options().SetOpenLevels(3);
    Options().SetPlimoMapIndex(1); // depth 1: in front
    Load();
    world.StepFrames(2);
    const int layer = plimo->DepthLayer->GetRenderQueue();
    EXPECT_EQ(plimo->Skeleton->GetRenderQueue(), layer) << "at the layer's call: just above it";
    // The mascot is placed again when the map is shown again, so the new index takes effect only
    // after leaving and coming back.
    orvanta::EntryPointBase::NavigationController->NavigateTo(*game, std::any(std::string("0 1")));
    world.StepSeconds(2);
    Options().SetPlimoMapIndex(2); // depth 0: behind
    orvanta::EntryPointBase::NavigationController->GoBack();
    world.StepSeconds(2);
    // The layer's number is read anew instead of reusing the earlier value, because only the
    // difference of one between the two matters.
    EXPECT_EQ(plimo->Skeleton->GetRenderQueue(), plimo->DepthLayer->GetRenderQueue() - 1)
        << "one call below the layer: just under it";
}

} // namespace
