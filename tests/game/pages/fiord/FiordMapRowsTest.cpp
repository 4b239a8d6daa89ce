// The whole game's scene from fresh options: the map's fiord rows open the fiord page at their
// difficulties.
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/application/Application.h"
#include "game/levels-map/LevelIcon.h"
#include "game/levels-map/LevelSelectionPage.h"
#include "game/pages/fiord/FiordPage.h"
#include "game/scene/GameScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FiordMapRows, FromFreshOptionsEachFiordRowOfTheMapOpensTheFiordPageAtItsDifficulty) {
    // The registry is static and outlives a world, so it is emptied before this game is built and
    // again after the inner block has destroyed it. Otherwise entries could pass from one test to
    // another.
    orvanta::EntryPointBase::ResetRegistry();
    {
        test::TestWorld world(test::TestWorld::Loading::Deferred);
        world.Scene().GetScreen().SetSize(1024, 768);
        game::Application& app = game::GameScene::Build(world.Scene(), world.Store(),
                                                        engine::AudioDeviceKind::Silent,
                                                        SORTING_GAME_RESOURCES);
        // Loading comes after Build and the screen size, so the scene starts up complete.
        world.Scene().Load();
        world.StepSeconds(1);
        auto* map = app.GetSceneObject().GetComponentInChildren<game::LevelSelectionPage>(true);
        ASSERT_NE(map, nullptr);
        // Guards the indexing below, whose highest row is 33.
        ASSERT_EQ(map->LevelsButtons.size(), 35u);
        struct Case {
            int level, difficulty;
            std::size_t vikings, ships;
        };
        // Rows are indexed from 0, so level 10 is the eleventh button. The same number goes to
        // Navigate and must come back from GetCurrentLevel.
        for (const Case c : {Case{10, 1, 12, 4}, Case{22, 2, 16, 4}, Case{33, 3, 20, 5}}) {
            SCOPED_TRACE(c.level);
            game::LevelIcon& icon = *map->LevelsButtons[static_cast<std::size_t>(c.level)];
            auto* page = dynamic_cast<game::FiordPage*>(icon.TargetGamePage.Get());
            ASSERT_NE(page, nullptr) << "the row opens the fiord page";
            EXPECT_EQ(icon.DifficultyLevel, c.difficulty);
            icon.Navigate(c.level);
            world.StepSeconds(2);
            EXPECT_EQ(orvanta::EntryPointBase::NavigationController->ActivePage(), page);
            EXPECT_EQ(page->GetDifficultyLevel(), c.difficulty);
            EXPECT_EQ(page->GetCurrentLevel(), c.level);
            EXPECT_EQ(page->Items.size(), c.vikings);
            EXPECT_EQ(page->GetShips().size(), c.ships);
            // Each row starts from the map again; the two seconds let the page change finish
            // before the next Navigate.
            orvanta::EntryPointBase::NavigationController->GoBack();
            world.StepSeconds(2);
        }
        // Other rows may log that they have no page yet; a line of that kind fails the test just
        // when it mentions the fiord.
        for (const engine::LogEntry& line : world.Log().Lines())
            if (line.message.find("no page yet") != std::string::npos) {
                EXPECT_EQ(line.message.find("fiord"), std::string::npos) << line.message;
            }
    }
    orvanta::EntryPointBase::ResetRegistry();
}

} // namespace
