// The progress bar on a sorting page: the test mini-game with the toolkit bar, played by drags.
#include "engine/core/Prefab.h"
#include "engine/ui/UISprite.h"
#include "framework/input/PointerManipulationReporterBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/progress-tools/ProgressBar.h"
#include "framework/progress-tools/ProgressSegment.h"
#include "framework/progress-tools/ProgressStar.h"
#include "game/options/OptionsProvider.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/SortingWorld.h"
#include "tests/game/sorting-core/TestSortingPage.h"

#include <any>
#include <gtest/gtest.h>
#include <string>

using engine::Vector2;

namespace {

// Every point counts as inside, so a drag here ends by its release and never by leaving the area.
class ScreenReporter final : public orvanta::PointerManipulationReporterBase {
protected:
    bool IsPointInner(engine::Vector3) const override { return true; }
};

constexpr Vector2 Item0{660, 540};
constexpr Vector2 Item1{1260, 540};
constexpr Vector2 Target0{660, 240};
constexpr Vector2 Target1{1260, 240};

struct Progress : testing::Test, sortingtest::SortingWorld {
    sortingtest::TestSortingPage* page = nullptr;
    orvanta::ProgressBar* bar = nullptr;

    // Builds the page with a bar whose star and segment come from prefabs made in code. Both
    // templates and the bar itself are assigned before the scene loads, while the page object is
    // still inactive.
    Progress() {
        engine::Scene& scene = world.Scene();
        engine::SceneObject& object = scene.CreateObject("TestGame", &root->GetTransform());
        object.SetActive(false);
        page = &object.AddComponent<sortingtest::TestSortingPage>();
        page->ManipulationReporter = &object.AddComponent<ScreenReporter>();
        page->ItemsContainer = scene.CreateObject("Items", &object.GetTransform()).GetTransform();
        page->SortingGameTasksManager = std::make_shared<game::SortingGameTasksManager>();
        bar = &scene.CreateObject("Progress", &object.GetTransform())
                   .AddComponent<orvanta::ProgressBar>();
        // The function fills the object it is handed. Foreground is the part that matters to the
        // tests: Lights reads a star as lit when that object is active.
        bar->ProgressItemTemplate = engine::Prefab::Create("Star", [](engine::SceneObject& r) {
            auto& star = r.AddComponent<orvanta::ProgressStar>();
            star.Background = r.GetScene()
                                  .CreateObject("Background", &r.GetTransform())
                                  .AddComponent<engine::UISprite>();
            star.Background->SetDimensions(60, 60);
            star.Foreground = r.GetScene()
                                  .CreateObject("Foreground", &r.GetTransform())
                                  .AddComponent<engine::UISprite>();
        });
        bar->ProgressSegmentTemplate =
            engine::Prefab::Create("Segment", [](engine::SceneObject& r) {
                auto& segment = r.AddComponent<orvanta::ProgressSegment>();
                segment.Unmarked = r.GetScene()
                                       .CreateObject("Unmarked", &r.GetTransform())
                                       .AddComponent<engine::UISprite>();
                segment.Marked = r.GetScene()
                                     .CreateObject("Marked", &r.GetTransform())
                                     .AddComponent<engine::UISprite>();
            });
        page->ProgressBar = bar;
        scene.Load();
        world.StepSeconds(2);
    }

    // Opens level 0 and waits for a game beyond those already counted, so it also works for a
    // second visit. Two further frames run before the caller looks at the bar.
    void Open() {
        const int games = page->Games;
        orvanta::EntryPointBase::NavigationController->NavigateTo(*page,
                                                                  std::any(std::string("0 1")));
        for (int i = 0; i < 600 && page->Games == games; ++i)
            world.StepFrames(1);
        world.StepFrames(2);
    }
    // The stars as lit (*) or not (.), left to right.
    std::string Lights() {
        std::string s;
        for (const auto& item : bar->ProgressItems) {
            const auto* star = dynamic_cast<const orvanta::ProgressStar*>(item.Get());
            // The cast gives null for an item that is not a ProgressStar, and such an item is
            // shown as not lit. The condition covers the whole `&&`, so '*' needs both a star and
            // an active foreground.
            s += star && star->Foreground->GetSceneObject().IsActiveSelf() ? '*' : '.';
        }
        return s;
    }
};

TEST_F(Progress, TheBarAdvancesWithRightDropsOnlyAndIsEmptyWhenThePageOpensAgain) {
    Open();
    // Two items give three stars, and the first is lit from the start. With no right drop the bar
    // reads "*..", with one "**.", and with two "***".
    EXPECT_EQ(Lights(), "*..") << "one step an item, empty at the start";
    // Item 0 goes to the other item's target. The second that follows lets it glide back, so that
    // the next drag finds it at Item0 again.
    world.Drag(Item0, Target1, 0.3); // wrong
    world.StepSeconds(1);
    EXPECT_EQ(Lights(), "*..");
    world.Drag(Item0, Target0, 0.3);
    world.StepSeconds(1);
    EXPECT_EQ(Lights(), "**.");
    orvanta::EntryPointBase::NavigationController->GoBack();
    world.StepSeconds(2);
    Open();
    EXPECT_EQ(Lights(), "*..") << "a new game starts with an empty bar";
    // Item 1 goes first this time: the bar follows the number of right drops, not which item was
    // placed.
    world.Drag(Item1, Target1, 0.3);
    world.Drag(Item0, Target0, 0.3);
    world.StepSeconds(0.8); // before the level's ride
    EXPECT_EQ(Lights(), "***") << "the last star lights with the last item";
}

TEST_F(Progress, TheStoredOptionHidesTheBar) {
    // Set before the page opens; the bar is expected to be hidden once the game has started.
    app->AppOptions->SetShowProgressBar(false);
    Open();
    EXPECT_FALSE(bar->GetSceneObject().IsActiveSelf());
    // A right drop is made while the bar is hidden, to check that play goes on and that the next
    // visit still begins with one lit star.
    world.Drag(Item0, Target0, 0.3);
    world.StepSeconds(1);
    // Changed while the page is open, then checked only after leaving and opening it again.
    app->AppOptions->SetShowProgressBar(true);
    orvanta::EntryPointBase::NavigationController->GoBack();
    world.StepSeconds(2);
    Open();
    EXPECT_TRUE(bar->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Lights(), "*..");
}

} // namespace
