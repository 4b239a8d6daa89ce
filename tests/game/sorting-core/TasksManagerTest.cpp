/*
 * Checks how the two task managers turn a page argument into a level and a difficulty, and what
 * the module variant changes around the game. The argument travels as std::any holding text such
 * as "12 3", level first and difficulty second. SortingGameTasksManager parses it and logs an
 * error for a part it can't read, while CorvilloTasksManager ignores it in favour of its own
 * DifficultyLevel. The remaining checks cover the navigation buttons and what ModuleStarter strips
 * from the app.
 */
#include "engine/core/Prefab.h"
#include "game/sorting-core/CorvilloTasksManager.h"
#include "game/sorting-core/ModuleStarter.h"
#include "game/sorting-core/SortingGameTasksManager.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The scene is loaded in the constructor, after the SortingWorld base has been built, so a test
// body can create objects in it at once. GoogleTest builds a new fixture per test, so log counts
// start afresh.
struct Managers : testing::Test, sortingtest::SortingWorld {
    Managers() { world.Scene().Load(); }
};

TEST_F(Managers, TheStandAloneManagerReadsLevelAndDifficultyFromTheMapsArgument) {
    game::SortingGameTasksManager manager;
    manager.SetPageBase(*app->StartPage);
    EXPECT_EQ(manager.GetLevel(std::string("12 3")), 12);
    EXPECT_EQ(manager.GetDifficultyLevel(std::string("12 3")), 3);
    EXPECT_EQ(world.LogCount(engine::LogLevel::Error), 0u);
}

TEST_F(Managers, ABadArgumentGivesZeroWithOneLogLine) {
    game::SortingGameTasksManager manager;
    manager.SetPageBase(*app->StartPage);
    struct Case {
        std::any arg;
        int level;
        int difficulty;
        // Errors from both calls together: a part that can't be read costs one, so an argument
        // that fails twice costs 2.
        std::size_t errors;
    };
    std::vector<Case> cases;
    cases.push_back({std::any{}, 0, 0, 2});
    cases.push_back({std::string("7"), 7, 0, 1});
    cases.push_back({std::string("x 2"), 0, 2, 1});
    // Trailing characters spoil a number: "2z" gives 0 rather than 2, while the level before it is
    // still read as 4.
    cases.push_back({std::string("4 2z"), 4, 0, 1});
    // An int inside the std::any isn't text, so both reads fail just as they do for the empty one.
    cases.push_back({42, 0, 0, 2});
    for (const Case& c : cases) {
        // The log keeps growing across the cases, so each is judged by the difference from this
        // count.
        const std::size_t before = world.LogCount(engine::LogLevel::Error);
        EXPECT_EQ(manager.GetLevel(c.arg), c.level);
        EXPECT_EQ(manager.GetDifficultyLevel(c.arg), c.difficulty);
        EXPECT_EQ(world.LogCount(engine::LogLevel::Error) - before, c.errors);
    }
}

TEST_F(Managers, TheModuleManagerPlaysLevelZeroAtItsDifficultyAndHidesTheHomeButton) {
    game::CorvilloTasksManager manager;
    manager.DifficultyLevel = 2;
    EXPECT_EQ(manager.GetLevel(std::string("12 3")), 0);
    EXPECT_EQ(manager.GetDifficultyLevel(std::string("12 3")), 2);

    engine::SceneObject& home = world.Scene().CreateObject("Home");
    engine::SceneObject& other = world.Scene().CreateObject("Other");
    // The null entry must be skipped without harm. Other isn't in the list, so it shows that the
    // manager hides what it is given and not the whole scene.
    manager.SetNavigationButtons({&home, nullptr}, world.Scene(), orvanta::Position::LeftTop);
    EXPECT_FALSE(home.IsActiveSelf());
    EXPECT_TRUE(other.IsActiveSelf());

    game::SortingGameTasksManager standAlone;
    engine::SceneObject& home2 = world.Scene().CreateObject("Home2");
    standAlone.SetNavigationButtons({&home2}, world.Scene(), orvanta::Position::LeftTop);
    EXPECT_TRUE(home2.IsActiveSelf()) << "the stand-alone game keeps its home button";
}

TEST_F(Managers, PreparingTheAppAsAModuleDropsItsSplashAndLoadingScreens) {
    // All three start out set, otherwise the checks after PrepareApp would pass without it doing
    // anything.
    app->ShowSplashScreen = true;
    app->SplashScreenTemplate = engine::Prefab::Create("Splash", [](engine::SceneObject&) {});
    app->LoadingSplashScreenTemplate =
        engine::Prefab::Create("Loading", [](engine::SceneObject&) {});
    game::ModuleStarter starter;
    starter.PrepareApp(*app);
    EXPECT_FALSE(app->ShowSplashScreen);
    EXPECT_FALSE(app->SplashScreenTemplate);
    EXPECT_FALSE(app->LoadingSplashScreenTemplate);
    EXPECT_TRUE(starter.GetModuleAssetBundles("app", "exercise", "{}").empty());
}

} // namespace
