#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/pages/monkey/Monkey.h"
#include "game/pages/monkey/MonkeyItem.h"
#include "game/pages/monkey/MonkeyPage.h"
#include "game/pages/monkey/MonkeyPageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/support/GameWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace monkeytest {

class StartPage final : public orvanta::PageBase {};

// The monkey page as the game builds it (its layout file, its art, its equipment) under a UI
// root with a touch camera, on a 2560 x 1536 screen where one layout unit is one pixel: the
// screen point of layout point (x, y) is (x + 1280, y + 768).
struct MonkeyWorld : gametest::GameWorld {
    game::monkey::MonkeyPage* page = nullptr;

    MonkeyWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music",
                     "meadow_ambience"},
                    Root::Ui) {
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
        page = &game::monkey::MonkeyPageScene::Build(appObject, art);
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

    // Opens the page and steps until its articles wait at their places.
    void Open(int difficulty = 1, int level = 18) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::monkey::MonkeyItem*> Objects() const {
        std::vector<game::monkey::MonkeyItem*> all;
        for (const auto& item : page->Items)
            if (auto* o = dynamic_cast<game::monkey::MonkeyItem*>(item.Get())) all.push_back(o);
        return all;
    }
    // Shown objects not placed yet.
    std::vector<game::monkey::MonkeyItem*> Waiting() const {
        std::vector<game::monkey::MonkeyItem*> open;
        for (game::monkey::MonkeyItem* o : Objects())
            if (o->GetShow() && !o->IsSnap) open.push_back(o);
        return open;
    }
    game::monkey::Monkey& MonkeyOf(game::monkey::MonkeyPage::MonkeyType type) const {
        for (const auto& m : page->Monkeys)
            if (m->Type == type) return *m;
        return *page->Monkeys.front();
    }
    // A child's drag of the object from its place to a layout point, let go there.
    void DragTo(const game::monkey::MonkeyItem& o, engine::Vector2 layout) {
        world.Drag(Screen(o.GetStartPosition()), Screen(layout), 0.3);
    }
    // Places the first waiting object on its own monkey.
    game::monkey::MonkeyItem* PlaceOne() {
        const auto waiting = Waiting();
        if (waiting.empty()) return nullptr;
        game::monkey::MonkeyItem* o = waiting.front();
        DragTo(*o, MonkeyOf(o->Type).GetPosition());
        return o;
    }
};

} // namespace monkeytest
