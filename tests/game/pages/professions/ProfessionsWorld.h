#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "framework/pages/PageBase.h"
#include "game/application/Application.h"
#include "game/media/MediaPlayer.h"
#include "game/pages/professions/ProfessionItem.h"
#include "game/pages/professions/ProfessionsPage.h"
#include "game/pages/professions/ProfessionsPageScene.h"
#include "game/pages/professions/Worker.h"
#include "game/scene/SceneArt.h"
#include "tests/game/support/GameWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace professionstest {

class StartPage final : public orvanta::PageBase {};

// The professions page as the game builds it (its layout file, its art, its equipment) under a
// UI root with a touch camera, on a 2560 x 1536 screen where one layout unit is one pixel: the
// screen point of layout point (x, y) is (x + 1280, y + 768).
struct ProfessionsWorld : gametest::GameWorld {
    using Page = game::professions::ProfessionsPage;
    using Thing = game::professions::ProfessionItem;
    using Worker = game::professions::Worker;

    Page* page = nullptr;

    ProfessionsWorld()
        : GameWorld({"item_back", "item_pick", "right_answer", "level_done", "menu_music", "meadow_ambience"},
                    Root::Ui) {
        engine::SceneObject& appObject = app->GetSceneObject();
        app->StartPage = &world.Scene()
                              .CreateObject("Start", &appObject.GetTransform())
                              .AddComponent<StartPage>();
        world.Scene().GetScreen().SetSize(2560, 1536);
        page = &game::professions::ProfessionsPageScene::Build(appObject, Art());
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

    // Opens the page and steps until its things wait at their places.
    void Open(int difficulty = 1, int level = 13) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
        world.StepSeconds(0.5);
    }
    void Leave() {
        Nav().GoBack();
        app->AppMediaPlayer->PlayBackgroundMusic("menu_music");
        world.StepSeconds(1);
    }

    std::vector<Thing*> Things() const {
        std::vector<Thing*> all;
        for (const auto& item : page->Items)
            if (auto* t = dynamic_cast<Thing*>(item.Get())) all.push_back(t);
        return all;
    }
    // Shown things not placed yet, in pick order.
    std::vector<Thing*> Waiting() const {
        std::vector<Thing*> open;
        for (Thing* t : Things())
            if (t->GetShow() && !t->IsSnap) open.push_back(t);
        return open;
    }
    Worker& WorkerOf(Page::Profession trade) const {
        for (const auto& w : page->GetWorkers())
            if (w->Profession == trade) return *w;
        return *page->GetWorkers().front();
    }
    // The trades of the workers from left to right.
    std::vector<int> Order() const {
        std::vector<int> trades;
        for (const auto& w : page->GetWorkers()) trades.push_back(static_cast<int>(w->Profession));
        return trades;
    }
    // A child's drag of the thing from its place to a layout point, let go there.
    void DragTo(const Thing& t, engine::Vector2 layout) {
        world.Drag(Screen(t.GetStartPosition()), Screen(layout), 0.3);
    }
    // Places a waiting thing on the worker of its trade.
    Thing* PlaceNext() {
        const auto waiting = Waiting();
        if (waiting.empty()) return nullptr;
        Thing* t = waiting.front();
        DragTo(*t, WorkerOf(t->Profession).Position);
        return t;
    }
};

} // namespace professionstest
