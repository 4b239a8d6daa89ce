#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UISprite.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/toys/Box.h"
#include "game/pages/toys/Toy.h"
#include "game/pages/toys/ToysPage.h"
#include "game/scene/SceneArt.h"
#include "game/pages/toys/ToysPageScene.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace toystest {

// The toys page as the game builds it (its layout file, its templates, its equipment) on a
// 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct ToysWorld : sortingtest::SortingWorld {
    game::ToysPage* page = nullptr;

    ToysWorld() {
        AddSounds({"item_in", "childroom_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::ToysPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) {
        return layout + engine::Vector2{1280, 768};
    }

    // Opens the page at a difficulty and steps until its game has begun.
    void Open(int difficulty) {
        orvanta::EntryPointBase::NavigationController->NavigateTo(
            *page, std::any("3 " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::Toy*> Toys() const {
        std::vector<game::Toy*> toys;
        for (const auto& item : page->Items)
            if (auto* toy = dynamic_cast<game::Toy*>(item.Get())) toys.push_back(toy);
        return toys;
    }
    // Shown toys that are not in a box yet.
    std::vector<game::Toy*> OpenToys() const {
        std::vector<game::Toy*> open;
        for (game::Toy* toy : Toys())
            if (toy->GetShow() && !toy->IsSnap) open.push_back(toy);
        return open;
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    // Steps until `count` toys wait at their start places (at most `seconds`).
    bool WaitForWave(std::size_t count, double seconds = 5) {
        for (double t = 0; t < seconds; t += test::TestWorld::FrameTime) {
            const auto open = OpenToys();
            bool resting = open.size() == count;
            for (game::Toy* toy : open)
                resting = resting &&
                          engine::Vector2::Distance(Local(*toy), toy->GetStartPosition()) < 0.01f;
            if (resting) return true;
            world.StepFrames(1);
        }
        return false;
    }
    game::Box* BoxOf(game::ToysPage::Color color) const {
        for (const auto& box : page->GetBoxes())
            if (box && box->Color == color) return box.Get();
        return nullptr;
    }
    game::Box* BoxNotOf(game::ToysPage::Color color) const {
        for (const auto& box : page->GetBoxes())
            if (box && box->Color != color) return box.Get();
        return nullptr;
    }
    // A child's drag of the toy from its start place to a layout point, released there.
    void DragTo(const game::Toy& toy, engine::Vector2 layout) {
        world.Drag(Screen(toy.GetStartPosition()), Screen(layout), 0.3);
    }
    // Drags every open toy into its own box, one after the other.
    void PlaceWave() {
        for (game::Toy* toy : OpenToys()) {
            DragTo(*toy, BoxOf(toy->Color)->Position);
            world.StepSeconds(0.1);
        }
    }
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
};

} // namespace toystest
