#pragma once

#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/sandpit/Hippo.h"
#include "game/pages/sandpit/Sandbox.h"
#include "game/pages/sandpit/SandpitPage.h"
#include "game/pages/sandpit/SandpitPageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace sandpittest {

// The sandpit page as the game builds it (its layout file, its templates, its equipment) on a
// 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct SandpitWorld : sortingtest::SortingWorld {
    game::SandpitPage* page = nullptr;

    SandpitWorld() {
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::SandpitPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) { return layout + engine::Vector2{1280, 768}; }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }

    // Opens the page at a difficulty and steps until its hippos wait.
    void Open(int difficulty, int level = 14) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && Waiting().empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::Hippo*> Hippos() const {
        std::vector<game::Hippo*> hippos;
        for (const auto& item : page->Items)
            if (auto* hippo = dynamic_cast<game::Hippo*>(item.Get())) hippos.push_back(hippo);
        return hippos;
    }
    // Hippos out at the start places, not in a sandbox yet.
    std::vector<game::Hippo*> Waiting() const {
        std::vector<game::Hippo*> open;
        for (game::Hippo* hippo : Hippos())
            if (hippo->GetShow() && !hippo->IsSnap) open.push_back(hippo);
        return open;
    }
    game::Sandbox* SandboxFor(game::SandpitPage::ShapeType shape) const {
        for (const auto& s : page->GetSandboxes())
            if (s && s->Shape == shape) return s.Get();
        return nullptr;
    }
    game::Sandbox* OtherSandbox(game::SandpitPage::ShapeType shape) const {
        for (const auto& s : page->GetSandboxes())
            if (s && s->Shape != shape) return s.Get();
        return nullptr;
    }
    // A child's drag of the hippo from its place to a layout point, released there.
    void DragTo(const game::Hippo& hippo, engine::Vector2 layout, double seconds = 0.3) {
        world.Drag(Screen(hippo.GetStartPosition()), Screen(layout), seconds);
    }
    // Puts the hippo into the sandbox of its shape and lets it land.
    void Place(const game::Hippo& hippo) {
        DragTo(hippo, SandboxFor(hippo.Shape)->Position);
        world.StepSeconds(0.6);
    }
    orvanta::NavigationControllerBase& Nav() { return *orvanta::EntryPointBase::NavigationController; }
};

} // namespace sandpittest
