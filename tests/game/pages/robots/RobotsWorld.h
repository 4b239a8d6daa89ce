#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/robots/Robot.h"
#include "game/pages/robots/RobotItem.h"
#include "game/pages/robots/RobotsPage.h"
#include "game/pages/robots/RobotsPageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace robotstest {

// The robots page as the game builds it (its layout file, its robots and part templates, its
// equipment) on a 2560 x 1536 screen, where one layout unit is one pixel: the screen point of
// layout point (x, y) is (x + 1280, y + 768).
struct RobotsWorld : sortingtest::SortingWorld {
    game::RobotsPage* page = nullptr;

    RobotsWorld() {
        AddSounds({"item_in", "robots_garage_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::RobotsPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) {
        return layout + engine::Vector2{1280, 768};
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }

    // Opens the page and steps until its parts are made.
    void Open(int difficulty = 1, int level = 24) {
        orvanta::EntryPointBase::NavigationController->NavigateTo(
            *page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::RobotItem*> Parts() const {
        std::vector<game::RobotItem*> parts;
        for (const auto& item : page->Items)
            if (auto* part = dynamic_cast<game::RobotItem*>(item.Get())) parts.push_back(part);
        return parts;
    }
    // Shown parts not on a robot yet.
    std::vector<game::RobotItem*> Waiting() const {
        std::vector<game::RobotItem*> open;
        for (game::RobotItem* part : Parts())
            if (part->GetShow() && !part->IsSnap) open.push_back(part);
        return open;
    }
    // Steps until the three parts of a wave rest at their start places (at most `seconds`).
    bool WaitForWave(double seconds = 5) {
        for (double t = 0; t < seconds; t += test::TestWorld::FrameTime) {
            const auto open = Waiting();
            bool resting = open.size() == 3;
            for (game::RobotItem* part : open)
                resting = resting &&
                          engine::Vector2::Distance(Local(*part), part->GetStartPosition()) < 0.01f;
            if (resting) return true;
            world.StepFrames(1);
        }
        return false;
    }
    game::Robot* RobotNumbered(int number) const {
        for (const auto& robot : page->Robots)
            if (robot && robot->RobotNumber == number) return robot.Get();
        return nullptr;
    }
    // A child's drag of the part from its start place to a layout point, released there.
    void DragTo(const game::RobotItem& part, engine::Vector2 layout) {
        world.Drag(Screen(part.GetStartPosition()), Screen(layout), 0.3);
    }
    void GiveToItsRobot(const game::RobotItem& part) {
        DragTo(part, RobotNumbered(part.RobotNumber)->GetPosition());
    }
    // Puts every waiting part on its own robot, one after the other.
    void PlaceWave() {
        for (game::RobotItem* part : Waiting()) {
            GiveToItsRobot(*part);
            world.StepSeconds(0.1);
        }
    }
    // Plays whole waves until the wave under way brings parts of `type`; false if none does.
    bool PlayUntilWave(game::RobotItem::ItemType type) {
        for (int wave = 0; wave < game::RobotsPage::MaxItemsTypes; ++wave) {
            if (!WaitForWave()) return false;
            if (page->GetCurrentLevelItems()[page->GetCurrentWave()] == static_cast<int>(type))
                return true;
            PlaceWave();
        }
        return false;
    }
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
};

} // namespace robotstest
