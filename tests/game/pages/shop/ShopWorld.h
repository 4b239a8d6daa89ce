#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/pages/shop/Shop.h"
#include "game/pages/shop/ShopItem.h"
#include "game/pages/shop/ShopPage.h"
#include "game/pages/shop/ShopPageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/support/GameWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace shoptest {

class StartPage final : public orvanta::PageBase {};

// The shop page as the game builds it (its layout file, its art, its equipment) under a UI
// root with a touch camera, on a 2560 x 1536 screen where one layout unit is one pixel: the
// screen point of layout point (x, y) is (x + 1280, y + 768).
struct ShopWorld : gametest::GameWorld {
    game::shop::ShopPage* page = nullptr;

    ShopWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music",
                     "childroom_ambience"},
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
        page = &game::shop::ShopPageScene::Build(appObject, art);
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

    std::vector<game::shop::ShopItem*> Articles() const {
        std::vector<game::shop::ShopItem*> all;
        for (const auto& item : page->Items)
            if (auto* a = dynamic_cast<game::shop::ShopItem*>(item.Get())) all.push_back(a);
        return all;
    }
    // Shown articles not placed yet.
    std::vector<game::shop::ShopItem*> Waiting() const {
        std::vector<game::shop::ShopItem*> open;
        for (game::shop::ShopItem* a : Articles())
            if (a->GetShow() && !a->IsSnap) open.push_back(a);
        return open;
    }
    game::shop::Shop& ShelfOf(game::shop::ShopPage::ShopType type) const {
        for (const auto& s : page->ShopParts)
            if (s->Type == type) return *s;
        return *page->ShopParts.front();
    }
    // A child's drag of the article from its place to a layout point, let go there.
    void DragTo(const game::shop::ShopItem& a, engine::Vector2 layout) {
        world.Drag(Screen(a.GetStartPosition()), Screen(layout), 0.3);
    }
};

} // namespace shoptest
