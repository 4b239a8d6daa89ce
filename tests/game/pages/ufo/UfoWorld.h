#pragma once

#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/ufo/Alien.h"
#include "game/pages/ufo/SpaceShip.h"
#include "game/pages/ufo/UfoPage.h"
#include "game/pages/ufo/UfoPageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace ufotest {

// The ufo page as the game builds it (its layout file, its templates, its equipment) on a
// 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct UfoWorld : sortingtest::SortingWorld {
    game::UfoPage* page = nullptr;

    UfoWorld() {
        AddSounds({"space_ambience", "ufo_pick", "UFO_intro"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::UfoPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) { return layout + engine::Vector2{1280, 768}; }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }

    // Opens the page at a difficulty and steps until its first wave is out.
    void Open(int difficulty, int level = 11) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && OpenAliens().empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::Alien*> Aliens() const {
        std::vector<game::Alien*> aliens;
        for (const auto& item : page->Items)
            if (auto* alien = dynamic_cast<game::Alien*>(item.Get())) aliens.push_back(alien);
        return aliens;
    }
    // Aliens out on the moon, not seated yet.
    std::vector<game::Alien*> OpenAliens() const {
        std::vector<game::Alien*> open;
        for (game::Alien* alien : Aliens())
            if (alien->GetShow() && !alien->IsSnap) open.push_back(alien);
        return open;
    }
    game::SpaceShip* ShipFor(int eyes) const {
        for (const auto& ship : page->SpaceShips)
            if (ship && ship->Number == eyes) return ship.Get();
        return nullptr;
    }
    // A child's drag of the alien from its place to a layout point, released there.
    void DragTo(const game::Alien& alien, engine::Vector2 layout, double seconds = 0.3) {
        world.Drag(Screen(alien.GetStartPosition()), Screen(layout), seconds);
    }
    // Seats every alien out on the moon in its own ship, one after the other.
    void SeatWave() {
        for (game::Alien* alien : OpenAliens()) {
            DragTo(*alien, ShipFor(alien->EyesCount)->GetPosition());
            world.StepSeconds(0.1);
        }
    }
    orvanta::NavigationControllerBase& Nav() { return *orvanta::EntryPointBase::NavigationController; }
};

} // namespace ufotest
