#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/boats/Boat.h"
#include "game/pages/boats/BoatsPage.h"
#include "game/pages/boats/BoatsPageScene.h"
#include "game/pages/boats/Pier.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace boatstest {

// The boats page as the game builds it (its layout file, its boat template, its equipment) on
// a 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct BoatsWorld : sortingtest::SortingWorld {
    game::BoatsPage* page = nullptr;

    BoatsWorld() {
        AddSounds({"sea_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::BoatsPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) {
        return layout + engine::Vector2{1280, 768};
    }

    // Opens the page at a difficulty and steps until its boats float at their places.
    void Open(int difficulty, int level = 4) {
        orvanta::EntryPointBase::NavigationController->NavigateTo(
            *page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && Floating().empty(); ++i)
            world.StepFrames(1);
        world.StepSeconds(0.6); // the markers settle on their piers
    }

    std::vector<game::Boat*> AllBoats() const {
        std::vector<game::Boat*> boats;
        for (const auto& item : page->Items)
            if (auto* boat = dynamic_cast<game::Boat*>(item.Get())) boats.push_back(boat);
        return boats;
    }
    // Shown boats that are not moored yet.
    std::vector<game::Boat*> Floating() const {
        std::vector<game::Boat*> open;
        for (game::Boat* boat : AllBoats())
            if (boat->GetShow() && !boat->IsSnap) open.push_back(boat);
        return open;
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    game::Pier* PierOf(int lifebuoys) const {
        for (const auto& pier : page->Piers)
            if (pier && pier->Number == lifebuoys) return pier.Get();
        return nullptr;
    }
    game::Pier* PierNotOf(int lifebuoys) const {
        for (const auto& pier : page->Piers)
            if (pier && pier->Number != lifebuoys) return pier.Get();
        return nullptr;
    }
    // A child's drag of the boat from its place to a layout point, released there.
    void DragTo(const game::Boat& boat, engine::Vector2 layout) {
        world.Drag(Screen(boat.GetStartPosition()), Screen(layout), 0.3);
    }
    // Drags the boat to where the hand would take it: beside its own pier's berths.
    void Moor(const game::Boat& boat) {
        DragTo(boat, PierOf(boat.GetLifebuoysCount())->GetPosition() +
                         game::BoatsPage::HintTargetOffset);
    }
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
};

} // namespace boatstest
