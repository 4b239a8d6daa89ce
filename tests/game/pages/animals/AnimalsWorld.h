#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/animals/Animal.h"
#include "game/pages/animals/AnimalsPage.h"
#include "game/pages/animals/AnimalsPageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace animalstest {

// The animals page as the game builds it (its layout file, its animal templates, its
// equipment) on a 2560 x 1536 screen, where one layout unit is one pixel: the screen point of
// layout point (x, y) is (x + 1280, y + 768).
struct AnimalsWorld : sortingtest::SortingWorld {
    game::AnimalsPage* page = nullptr;

    AnimalsWorld() {
        AddSounds({"river_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::AnimalsPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) {
        return layout + engine::Vector2{1280, 768};
    }

    // Opens the page at a difficulty and steps until its animals wait at their places.
    void Open(int difficulty, int level = 3) {
        orvanta::EntryPointBase::NavigationController->NavigateTo(
            *page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && Waiting().empty(); ++i)
            world.StepFrames(1);
        world.StepSeconds(0.6); // the markers settle at home
    }

    std::vector<game::Animal*> AllAnimals() const {
        std::vector<game::Animal*> animals;
        for (const auto& item : page->Items)
            if (auto* animal = dynamic_cast<game::Animal*>(item.Get())) animals.push_back(animal);
        return animals;
    }
    // Shown animals not at home yet.
    std::vector<game::Animal*> Waiting() const {
        std::vector<game::Animal*> open;
        for (game::Animal* animal : AllAnimals())
            if (animal->GetShow() && !animal->IsSnap) open.push_back(animal);
        return open;
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    const std::vector<engine::Vector2>& Spots(const game::Animal& animal) const {
        return page->GetPositions(animal.AnimalType);
    }
    // A child's drag of the animal from its place to a layout point, released there.
    void DragTo(const game::Animal& animal, engine::Vector2 layout) {
        world.Drag(Screen(animal.GetStartPosition()), Screen(layout), 0.3);
    }
    // Drags the animal to where the hand would take it: the last spot of its kind.
    void SendHome(const game::Animal& animal) { DragTo(animal, Spots(animal).back()); }
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
};

} // namespace animalstest
