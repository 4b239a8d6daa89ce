// The whole game's scene from fresh options: the map's sandpit rows open the sandpit page at their
// difficulties.
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/application/Application.h"
#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/pages/sandpit/SandpitPage.h"
#include "game/scene/GameScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Takes three rows in turn: checks the icon's target and difficulty, opens it, checks the page,
// then goes back so that the next row is opened from the map again.
TEST(SandpitMapRows, FromFreshOptionsEachSandpitRowOfTheMapOpensTheSandpitPageAtItsDifficulty) {
    orvanta::EntryPointBase::ResetRegistry();
    {
        // The inner braces end the world before the closing ResetRegistry. Loading is deferred so
        // that Build can fill the scene before Load is called.
        test::TestWorld world(test::TestWorld::Loading::Deferred);
        world.Scene().GetScreen().SetSize(1024, 768);
        game::Application& app = game::GameScene::Build(world.Scene(), world.Store(),
                                                        engine::AudioDeviceKind::Silent,
                                                        SORTING_GAME_RESOURCES);
        world.Scene().Load();
        world.StepSeconds(1);
        auto* map = app.GetSceneObject().GetComponentInChildren<game::LevelSelectionPage>(true);
        ASSERT_NE(map, nullptr);
        // Guards the indexing below, whose highest index is 26.
        ASSERT_EQ(map->LevelsButtons.size(), 35u);
        struct Case {
            int level, difficulty;
            std::size_t hippos;
        };
        // `level` serves both as the index into LevelsButtons and as the number given to Navigate.
        // The hippos come three to a sandbox: 2, 3 and 4 sandboxes make 6, 9 and 12.
        for (const Case c : {Case{1, 1, 6}, Case{14, 2, 9}, Case{26, 3, 12}}) {
            SCOPED_TRACE(c.level);
            game::LevelIcon& icon = *map->LevelsButtons[static_cast<std::size_t>(c.level)];
            auto* page = dynamic_cast<game::SandpitPage*>(icon.TargetGamePage.Get());
            ASSERT_NE(page, nullptr) << "the row opens the sandpit page";
            EXPECT_EQ(icon.DifficultyLevel, c.difficulty);
            icon.Navigate(c.level);
            // The page opens over several frames, so its level and items are read only after this
            // time.
            world.StepSeconds(2);
            EXPECT_EQ(orvanta::EntryPointBase::NavigationController->ActivePage(), page);
            EXPECT_EQ(page->GetDifficultyLevel(), c.difficulty);
            EXPECT_EQ(page->GetCurrentLevel(), c.level);
            EXPECT_EQ(page->Items.size(), c.hippos);
            orvanta::EntryPointBase::NavigationController->GoBack();
            world.StepSeconds(2);
        }
        // Other rows may still log that they have no page; only such a line naming the sandpit
        // fails the test.
        for (const engine::LogEntry& line : world.Log().Lines())
            if (line.message.find("no page yet") != std::string::npos) {
                EXPECT_EQ(line.message.find("sandpit"), std::string::npos) << line.message;
            }
    }
    // Leaves the registry empty for whichever test runs next in this process.
    orvanta::EntryPointBase::ResetRegistry();
}

} // namespace
