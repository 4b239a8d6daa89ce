/*
 * Plays a whole level of a small sorting page with an automatic player and checks the drops, the
 * saved level flag and the log line that result. The fixture builds the page, its hint hand and
 * the player, loads the scene and then navigates to the page. From there Play alternates the
 * player's events with single world frames until the page closes. Switches such as HintLies have
 * to be set before Play, and the constructor argument chooses between dragging and tapping.
 */
#include "game/automation/AutoPlayer.h"

#include "engine/anim/Animator.h"
#include "framework/hand-hint/DragHandHint.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/SortingWorld.h"
#include "tests/game/sorting-core/TestSortingPage.h"
#include "tests/support/HandAnimator.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts each point as inside, so where a finger lands can never make this reporter turn a touch
// down.
class WholeScreenReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    bool IsPointInner(engine::Vector3) const override { return true; }
};

// The test mini-game with its hand, played by the auto player through finger events only.
struct Autoplay : testing::Test, sortingtest::SortingWorld {
    sortingtest::TestSortingPage* page = nullptr;
    game::AutoPlayer* player = nullptr;

    explicit Autoplay(bool tapToPlace = false) {
        engine::Scene& scene = world.Scene();
        engine::SceneObject& object = scene.CreateObject("TestGame", &root->GetTransform());
        // Switched off before the components are added, so the page is not active while its fields
        // are still being wired.
        object.SetActive(false);
        page = &object.AddComponent<sortingtest::TestSortingPage>();
        page->ManipulationReporter = &object.AddComponent<WholeScreenReporter>();
        page->ItemsContainer = scene.CreateObject("Items", &object.GetTransform()).GetTransform();
        auto& hints = scene.CreateObject("Hints", &object.GetTransform())
                          .AddComponent<game::DragHintController>();
        engine::SceneObject& handRoot = scene.CreateObject("Hand", &object.GetTransform());
        engine::SceneObject& hand = scene.CreateObject("HandHint", &handRoot.GetTransform());
        hand.AddComponent<engine::Animator>().SetController(test::DragHandController());
        hints.DragHandHint = &hand.AddComponent<orvanta::DragHandHint>();
        page->HintController = hints;
        page->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
        player = &scene.CreateObject("AutoPlayer").AddComponent<game::AutoPlayer>();
        scene.Load();
        world.StepSeconds(2);
        // The mode is chosen before the navigation, so the page already opens in it.
        app->AppOptions->SetTapToPlace(tapToPlace);
        // The std::string is made explicitly because std::any would store a bare literal as const
        // char*, and a cast back to std::string would then fail. The 3 is the level whose flag and
        // log line the tests check.
        orvanta::EntryPointBase::NavigationController->NavigateTo(*page,
                                                                  std::any(std::string("3 1")));
    }

    // Finger events the player made, by kind.
    std::size_t downs = 0, moves = 0, ups = 0;

    // Frames with the player's events, until the page is left or the time is up.
    void Play(double seconds) {
        // The page may not be active yet on the first frames, so its being inactive counts as left
        // only once it has been seen active. Without this the loop could end before the level
        // began.
        bool seen = false;
        // The limit is in frames at 60 a second, so Play(30) runs at most 1800 of them.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // The list may already hold events, so only those added after this index count as the
            // player's.
            const std::size_t before = world.Events().size();
            player->Feed(world.Events());
            for (std::size_t i = before; i < world.Events().size(); ++i) {
                const engine::InputEvent::Type type = world.Events()[i].type;
                // A comparison adds 1 when true and 0 when false. The counting is done between
                // Feed and StepFrames, while the new events are sure to be in the list.
                downs += type == engine::InputEvent::Type::FingerDown;
                moves += type == engine::InputEvent::Type::FingerMove;
                ups += type == engine::InputEvent::Type::FingerUp;
            }
            world.StepFrames(1);
            seen = seen || page->IsActiv;
            if (seen && !page->IsActiv) return;
        }
    }
};

TEST_F(Autoplay, FollowingTheHandFinishesTheLevelWithRealFingerEvents) {
    // Thirty seconds is an upper limit, as Play returns as soon as the page is left.
    Play(30);
    EXPECT_EQ(page->Drops, (std::vector<std::string>{"right 0", "right 1"}));
    EXPECT_EQ(player->DragsMade(), 2);
    EXPECT_TRUE(app->AppOptions->GetLevelFlag(3));
    EXPECT_TRUE(world.LogContains("Level 3 of test done"));
    EXPECT_EQ(orvanta::EntryPointBase::NavigationController->ActivePage(), app->StartPage.Get());
}

// The player trusts the hint and not its own knowledge of the answer, so a lying hint must lead to
// a wrong first drop and leave the level flag unset.
TEST_F(Autoplay, AWrongHintMakesItFail) {
    page->HintLies = true;
    Play(10);
    // Stops the test here when nothing was dropped, since front() on an empty vector is undefined.
    ASSERT_FALSE(page->Drops.empty());
    EXPECT_EQ(page->Drops.front(), "wrong 0");
    EXPECT_FALSE(app->AppOptions->GetLevelFlag(3));
}

// TEST_F needs a fixture it can build without arguments, so the tap mode is passed on by this
// subclass.
struct TapAutoplay : Autoplay {
    TapAutoplay() : Autoplay(true) {}
};

TEST_F(TapAutoplay, InTapModeItTapsTheItemAndThenItsTargetWithoutMovingAFinger) {
    Play(30);
    EXPECT_EQ(page->Drops, (std::vector<std::string>{"right 0", "right 1"}));
    EXPECT_EQ(player->TapPlacementsMade(), 2);
    EXPECT_EQ(player->DragsMade(), 0);
    // Two items with one tap on the item and one on its target each make 2 x 2 = 4 downs and as
    // many ups.
    EXPECT_EQ(downs, 4u);
    EXPECT_EQ(ups, 4u);
    EXPECT_EQ(moves, 0u);
    EXPECT_TRUE(world.LogContains("Level 3 of test done (drops: 2 by tap, 0 by drag)"));
}

TEST_F(TapAutoplay, AWrongHintMakesItFailInTapModeToo) {
    page->HintLies = true;
    Play(10);
    ASSERT_FALSE(page->Drops.empty());
    EXPECT_EQ(page->Drops.front(), "wrong 0");
    EXPECT_FALSE(app->AppOptions->GetLevelFlag(3));
}

} // namespace
