#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/pages/submarine/Shape.h"
#include "game/pages/submarine/Submarine.h"
#include "game/pages/submarine/SubmarineLayout.h"
#include "game/pages/submarine/SubmarinePage.h"
#include "game/pages/submarine/SubmarinePageScene.h"
#include "game/pages/submarine/SubmarineShape.h"
#include "game/scene/SceneArt.h"
#include "tests/game/support/GameWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace submarinetest {

class StartPage final : public orvanta::PageBase {};

// The submarine page as the game builds it (its layout file, its art and screw skeleton, its
// equipment) under a UI root with a touch camera, on a 2560 x 1536 screen where one layout
// unit is one pixel: the screen point of layout point (x, y) is (x + 1280, y + 768).
struct SubmarineWorld : gametest::GameWorld {
    game::submarine::SubmarinePage* page = nullptr;

    SubmarineWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music", "sea_ambience",
                     "submarine_done"},
                    Root::Ui) {
        engine::SceneObject& appObject = app->GetSceneObject();
        app->StartPage = &world.Scene()
                              .CreateObject("Start", &appObject.GetTransform())
                              .AddComponent<StartPage>();
        world.Scene().GetScreen().SetSize(2560, 1536);
        page = &game::submarine::SubmarinePageScene::Build(appObject, Art());
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    game::SceneArt Art() {
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        return art;
    }

    static engine::Vector2 Screen(engine::Vector2 layout) { return layout + engine::Vector2{1280, 768}; }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    orvanta::NavigationControllerBase& Nav() { return *orvanta::EntryPointBase::NavigationController; }

    // Opens the page at a difficulty and steps until its shapes lie in their places.
    void Open(int difficulty, int level = 5) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::submarine::Shape*> Shapes() const {
        std::vector<game::submarine::Shape*> all;
        for (const auto& item : page->Items)
            if (auto* s = dynamic_cast<game::submarine::Shape*>(item.Get())) all.push_back(s);
        return all;
    }
    // Shown shapes that have not gone in yet.
    std::vector<game::submarine::Shape*> Loose() const {
        std::vector<game::submarine::Shape*> open;
        for (game::submarine::Shape* s : Shapes())
            if (s->GetShow() && !s->IsSnap) open.push_back(s);
        return open;
    }
    game::submarine::Shape* LooseOf(game::submarine::SubmarinePage::ShapeType type) const {
        for (game::submarine::Shape* s : Loose())
            if (s->ShapeType == type) return s;
        return nullptr;
    }
    game::submarine::Submarine& TheSubmarine() const { return *page->Submarine; }
    engine::Vector2 HoleOf(game::submarine::SubmarinePage::ShapeType type) const {
        return TheSubmarine().GetTargetPositionByShape(static_cast<int>(type));
    }
    // A child's drag of the shape from its place to a layout point, let go there.
    void DragTo(const game::submarine::Shape& s, engine::Vector2 layout) {
        world.Drag(Screen(s.GetStartPosition()), Screen(layout), 0.3);
    }
    // Puts every shape in but `leave`, one after the other; false if one stays out.
    bool PlaceAll(std::size_t leave = 0, int most = 40) {
        for (int n = 0; n < most; ++n) {
            const auto open = Loose();
            if (open.size() <= leave) return true;
            world.StepSeconds(0.5); // the shape that popped up has grown
            DragTo(*open.front(), HoleOf(open.front()->ShapeType));
        }
        return Loose().size() <= leave;
    }
};

} // namespace submarinetest
