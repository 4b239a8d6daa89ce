#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/pages/tower/Shape.h"
#include "game/pages/tower/Tower.h"
#include "game/pages/tower/TowerPage.h"
#include "game/pages/tower/TowerLayout.h"
#include "game/pages/tower/TowerPageScene.h"
#include "game/pages/tower/TowerShape.h"
#include "game/scene/SceneArt.h"
#include "tests/game/support/GameWorld.h"

#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace towertest {

class StartPage final : public orvanta::PageBase {};

// The tower page as the game builds it (its layout file, its art and skeletons, its
// equipment) under a UI root with a touch camera, on a 2560 x 1536 screen where one layout
// unit is one pixel: the screen point of layout point (x, y) is (x + 1280, y + 768).
struct TowerWorld : gametest::GameWorld {
    game::tower::TowerPage* page = nullptr;

    TowerWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music",
                     "tower_night_ambience", "tower_cat_snore", "tower_mouse_walk",
                     "tower_mouse_run"},
                    Root::Ui) {
        // The tower pictures come through the resource loader, from the game's own files.
        for (int n = 1; n <= 3; ++n) {
            const std::string name = "Art/Tower/tower_" + std::to_string(n) + ".svg";
            std::ifstream in(std::string(SORTING_GAME_RESOURCES) + "/" + name, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            assets.Write(name, bytes.str());
        }
        engine::SceneObject& appObject = app->GetSceneObject();
        app->StartPage = &world.Scene()
                              .CreateObject("Start", &appObject.GetTransform())
                              .AddComponent<StartPage>();
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::tower::TowerPageScene::Build(appObject, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) { return layout + engine::Vector2{1280, 768}; }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    orvanta::NavigationControllerBase& Nav() { return *orvanta::EntryPointBase::NavigationController; }

    // Opens the page at a difficulty and steps until its figures lie in their places.
    void Open(int difficulty, int level = 9) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::tower::Shape*> Figures() const {
        std::vector<game::tower::Shape*> all;
        for (const auto& item : page->Items)
            if (auto* s = dynamic_cast<game::tower::Shape*>(item.Get())) all.push_back(s);
        return all;
    }
    // Shown figures that have not gone in yet.
    std::vector<game::tower::Shape*> Loose() const {
        std::vector<game::tower::Shape*> open;
        for (game::tower::Shape* s : Figures())
            if (s->GetShow() && !s->IsSnap) open.push_back(s);
        return open;
    }
    game::tower::Tower& TheTower() const { return *page->Tower; }
    // The centre (figures' frame) of the hole a figure belongs in.
    engine::Vector2 HoleOf(const game::tower::Shape& s) const {
        return TheTower().GetTargetPosition(static_cast<int>(s.ShapeType), static_cast<int>(s.ShapeColor));
    }
    // A child's drag of the figure from its place to a layout point, let go there.
    void DragTo(const game::tower::Shape& s, engine::Vector2 layout) {
        world.Drag(Screen(s.GetStartPosition()), Screen(layout), 0.3);
    }
    // Puts every figure in, one after the other, until none is left; false if one stays out.
    bool PlaceAll(int most = 40) {
        for (int n = 0; n < most; ++n) {
            const auto open = Loose();
            if (open.empty()) return true;
            world.StepSeconds(0.5); // the figure that popped up has grown
            DragTo(*open.front(), HoleOf(*open.front()));
        }
        return Loose().empty();
    }
};

} // namespace towertest
