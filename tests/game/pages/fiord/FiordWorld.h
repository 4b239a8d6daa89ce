#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/fiord/FiordPage.h"
#include "game/pages/fiord/FiordPageScene.h"
#include "game/pages/fiord/Ship.h"
#include "game/pages/fiord/Viking.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace fiordtest {

// The fiord page as the game builds it (its layout file, its templates, its equipment) on a
// 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct FiordWorld : sortingtest::SortingWorld {
    game::FiordPage* page = nullptr;

    FiordWorld() {
        AddSounds({"sea_shore_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::FiordPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) { return layout + engine::Vector2{1280, 768}; }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }

    // Opens the page at a difficulty and steps until its Vikings wait on the shore.
    void Open(int difficulty, int level = 9) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && Waiting().empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::Viking*> AllVikings() const {
        std::vector<game::Viking*> vikings;
        for (const auto& item : page->Items)
            if (auto* viking = dynamic_cast<game::Viking*>(item.Get())) vikings.push_back(viking);
        return vikings;
    }
    // Shown Vikings that have not boarded yet.
    std::vector<game::Viking*> Waiting() const {
        std::vector<game::Viking*> open;
        for (game::Viking* viking : AllVikings())
            if (viking->GetShow() && !viking->IsSnap) open.push_back(viking);
        return open;
    }
    std::vector<game::Ship*> Ships() const {
        std::vector<game::Ship*> ships;
        for (const auto& ship : page->GetShips())
            if (ship) ships.push_back(ship.Get());
        return ships;
    }
    game::Ship* ShipOf(game::FiordColor color, game::FiordSize size) const {
        for (game::Ship* ship : Ships())
            if (ship->ShipColor == color && ship->ShipSize == size) return ship;
        return nullptr;
    }
    game::Ship* ShipOf(const game::Viking& viking) const { return ShipOf(viking.VikingColor, viking.VikingSize); }

    // A child's drag of the Viking from its place to a layout point, released there.
    void DragTo(const game::Viking& viking, engine::Vector2 layout) {
        world.Drag(Screen(viking.GetStartPosition()), Screen(layout), 0.3);
    }
    void Board(const game::Viking& viking) { DragTo(viking, ShipOf(viking)->Position); }
    orvanta::NavigationControllerBase& Nav() { return *orvanta::EntryPointBase::NavigationController; }
};

} // namespace fiordtest
