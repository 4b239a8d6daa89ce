#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/circus/CircusItem.h"
#include "game/pages/circus/CircusPage.h"
#include "game/pages/circus/CircusPageScene.h"
#include "game/pages/circus/Clown.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace circustest {

using game::circus::CircusItem;
using game::circus::CircusPage;
using game::circus::Clown;

// The circus page as the game builds it (its layout file, its templates, its equipment) on a
// 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct CircusWorld : sortingtest::SortingWorld {
    CircusPage* page = nullptr;

    CircusWorld() {
        AddSounds({"item_in", "circus_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::circus::CircusPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) {
        return layout + engine::Vector2{1280, 768};
    }
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }

    // Opens the page at a difficulty and steps until its game has begun.
    void Open(int difficulty, int level = 7) {
        Nav().NavigateTo(*page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }
    // Back to the start page, as the home button does.
    void Leave() {
        Nav().GoBack();
        world.StepSeconds(1);
    }

    std::vector<CircusItem*> Props() const {
        std::vector<CircusItem*> props;
        for (const auto& item : page->Items)
            if (auto* prop = dynamic_cast<CircusItem*>(item.Get())) props.push_back(prop);
        return props;
    }
    // Shown props that no clown holds yet.
    std::vector<CircusItem*> Waiting() const {
        std::vector<CircusItem*> open;
        for (CircusItem* prop : Props())
            if (prop->GetShow() && !prop->IsSnap) open.push_back(prop);
        return open;
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    // Steps until `count` props wait, resting at their start places (at most `seconds`).
    bool WaitForProps(std::size_t count, double seconds = 5) {
        for (double t = 0; t < seconds; t += test::TestWorld::FrameTime) {
            const auto open = Waiting();
            bool resting = open.size() == count;
            for (CircusItem* prop : open)
                resting = resting &&
                          engine::Vector2::Distance(Local(*prop), prop->GetStartPosition()) < 0.01f &&
                          prop->GetTransform().GetLocalScale().x > 0.999f;
            if (resting) return true;
            world.StepFrames(1);
        }
        return false;
    }
    Clown* ClownOf(CircusPage::Color color) const {
        for (const auto& clown : page->GetClowns())
            if (clown && clown->Color == color) return clown.Get();
        return nullptr;
    }
    Clown* ClownNotOf(CircusPage::Color color) const {
        for (const auto& clown : page->GetClowns())
            if (clown && clown->Color != color) return clown.Get();
        return nullptr;
    }
    // A child's drag of the prop from its start place to a layout point, released there.
    void DragTo(const CircusItem& prop, engine::Vector2 layout) {
        world.Drag(Screen(prop.GetStartPosition()), Screen(layout), 0.3);
    }
    void Give(const CircusItem& prop) { DragTo(prop, ClownOf(prop.Color)->Position); }
    // Gives every prop of the current wave to its clown, replacements included.
    void PlaceWave() {
        const int wave = page->GetCurrentWave();
        for (int guard = 0; guard < 40 && page->GetCurrentWave() == wave; ++guard) {
            const auto open = Waiting();
            if (open.empty()) {
                world.StepSeconds(0.1);
                continue;
            }
            Give(*open.front());
            world.StepSeconds(0.7); // the replacement has grown
        }
    }
};

} // namespace circustest
