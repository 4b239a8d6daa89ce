#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/wardrobe/WardrobeItem.h"
#include "game/pages/wardrobe/WardrobePage.h"
#include "game/pages/wardrobe/WardrobePageScene.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace wardrobetest {

using Name = game::WardrobeItem::Name;

// The wardrobe page as the game builds it (its layout file, its templates, its equipment) on a
// 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout point
// (x, y) is (x + 1280, y + 768).
struct WardrobeWorld : sortingtest::SortingWorld {
    game::WardrobePage* page = nullptr;

    WardrobeWorld() {
        AddSounds({"childroom_ambience"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::WardrobePageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) {
        return layout + engine::Vector2{1280, 768};
    }

    // Opens the page at a difficulty and steps until its pieces wait and the markers have settled.
    void Open(int difficulty, int level = 2) {
        orvanta::EntryPointBase::NavigationController->NavigateTo(
            *page, std::any(std::to_string(level) + " " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && Waiting().empty(); ++i)
            world.StepFrames(1);
        world.StepSeconds(0.6);
    }

    std::vector<game::WardrobeItem*> All() const {
        std::vector<game::WardrobeItem*> pieces;
        for (const auto& item : page->Items)
            if (auto* p = dynamic_cast<game::WardrobeItem*>(item.Get())) pieces.push_back(p);
        return pieces;
    }
    // Shown pieces not put away yet.
    std::vector<game::WardrobeItem*> Waiting() const {
        std::vector<game::WardrobeItem*> open;
        for (game::WardrobeItem* p : All())
            if (p->GetShow() && !p->IsSnap) open.push_back(p);
        return open;
    }
    game::WardrobeItem* FirstWaiting(Name name) const {
        for (game::WardrobeItem* p : Waiting())
            if (p->ItemName == name) return p;
        return nullptr;
    }
    const std::vector<engine::Vector2>& Spots(Name name) const {
        return page->GetPositions(name, page->GetDifficultyLevel() - 1);
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    // A child's drag of the piece from its place to a layout point, released there.
    void DragTo(const game::WardrobeItem& piece, engine::Vector2 layout) {
        world.Drag(Screen(piece.GetStartPosition()), Screen(layout), 0.3);
    }
    // Drags the piece to where the hand would take it: its kind's last spot.
    void PutAway(const game::WardrobeItem& piece) { DragTo(piece, Spots(piece.ItemName).back()); }
    orvanta::NavigationControllerBase& Nav() {
        return *orvanta::EntryPointBase::NavigationController;
    }
};

} // namespace wardrobetest
