/*
 * Builds the game's application object in a test scene over an in-memory store and checks what its
 * creation leaves in the store, the static entry point registry and the scene's quality level.
 * AppRun adds the object, gives it a start page and only then loads the scene. The store is passed
 * in by reference, so several runs can share one and hand values on. The registry is shared too,
 * so it is cleared before and after each run.
 */
#include "game/application/Application.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/pages/NavigationController.h"
#include "framework/pages/PageBase.h"
#include "game/options/OptionsProvider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
class StartPage final : public orvanta::PageBase {};

// One run of the game's application object over a store that outlives it.
struct AppRun {
    test::TestWorld world{test::TestWorld::Loading::Deferred};
    game::Application* app = nullptr;

    AppRun(engine::KeyValueStore& store, int screenWidth = 1920) {
        orvanta::EntryPointBase::ResetRegistry();
        engine::Scene& scene = world.Scene();
        scene.GetScreen().SetSize(screenWidth, 768);
        engine::SceneObject& root = scene.CreateObject("Application");
        app = &root.AddComponent<game::Application>(store);
        app->StartPage = &scene.CreateObject("Start", &root.GetTransform()).AddComponent<StartPage>();
        scene.Load();
    }
    ~AppRun() { orvanta::EntryPointBase::ResetRegistry(); }
};
} // namespace

TEST(Application, EachCreationCountsOneLaunchAndFillsTheRegistry) {
    engine::MemoryKeyValueStore store;
    // Each run is destroyed before the next is built, so the count can reach 1, 2 and 3 only by
    // way of the shared store.
    for (int launch = 1; launch <= 3; ++launch) {
        AppRun run(store);
        EXPECT_EQ(run.app->AppOptions->GetLaunchCount(), launch);
        EXPECT_EQ(orvanta::EntryPointBase::Current.Get(), run.app);
        EXPECT_EQ(orvanta::EntryPointBase::Options.get(), run.app->AppOptions.get());
        EXPECT_EQ(game::Application::Get(), run.app);
        ASSERT_TRUE(orvanta::EntryPointBase::NavigationController);
        EXPECT_EQ(orvanta::NavigationControllerBase::Pages.size(), 1u);
    }
    EXPECT_EQ(store.GetText("LaunchCountType"), "Int");
}

TEST(Application, ALaunchCountAtTheIntegerLimitStaysThere) {
    engine::MemoryKeyValueStore store;
    // A stored number takes two keys, its value and its type name. One more launch would overflow
    // a signed int here.
    store.SetInt("LaunchCountValue", std::numeric_limits<int>::max());
    store.SetText("LaunchCountType", "Int");
    AppRun run(store);
    EXPECT_EQ(run.app->AppOptions->GetLaunchCount(), std::numeric_limits<int>::max());
}

TEST(Application, NarrowScreensLowerTheQualityByOneStep) {
    engine::MemoryKeyValueStore store;
    const int normal = engine::Application{}.GetQualityLevel();
    // 800 is the last width that counts as narrow. Both runs are alive together, so the level is
    // read from each run's own scene and not through the shared registry.
    AppRun narrow(store, 800);
    EXPECT_EQ(narrow.world.Scene().GetApplication().GetQualityLevel(), normal - 1);
    AppRun wide(store, 801);
    EXPECT_EQ(wide.world.Scene().GetApplication().GetQualityLevel(), normal);
}

TEST(Application, TheGamesNumbers) {
    engine::MemoryKeyValueStore store;
    AppRun run(store);
    EXPECT_EQ(run.app->LevelsCount, 35);
    EXPECT_EQ(run.app->PlimoHatsCount, 15);
    int total = 0;
    for (int s : game::Application::PlimoHatsSteps) total += s;
    EXPECT_EQ(game::Application::PlimoHatsSteps.front(), 2);
    EXPECT_EQ(game::Application::PlimoHatsSteps.back(), 42);
    EXPECT_EQ(total, 210);
}

TEST(Application, RegainingFocusRunsTheReturnActionOnceAtTheEndOfTheFrame) {
    engine::MemoryKeyValueStore store;
    AppRun run(store);
    auto& w = run.world;
    // No action: nothing happens.
    w.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Focus, true));
    w.StepFrames(1);
    int runs = 0;
    long long ranInFrame = -1;
    run.app->SetReturnFromStoreAction([&] {
        ++runs;
        ranInFrame = w.Scene().GetTime().FrameCount();
    });
    w.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Focus, false));
    w.StepFrames(1);
    EXPECT_EQ(runs, 0) << "losing focus does nothing";
    const long long frame = w.Scene().GetTime().FrameCount();
    w.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Focus, true));
    w.StepFrames(1);
    EXPECT_EQ(runs, 1);
    // The action saw the count of the frame that took the event, one above the count read before
    // it.
    EXPECT_EQ(ranInFrame, frame + 1);
    w.Events().push_back(engine::InputEvent::Flag(engine::InputEvent::Type::Focus, true));
    w.StepFrames(2);
    EXPECT_EQ(runs, 1) << "the action runs once";
}
