#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Atlas.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/pages/angles/AnglesPage.h"
#include "game/pages/angles/AnglesPageScene.h"
#include "game/pages/angles/Bird.h"
#include "game/pages/angles/BirdItem.h"
#include "game/scene/SceneArt.h"
#include "tests/game/sorting-core/SortingWorld.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace anglestest {

// The angles page as the game builds it (its layout file, its bird templates, its equipment)
// on a 2560 x 1536 screen, where one layout unit is one pixel: the screen point of layout
// point (x, y) is (x + 1280, y + 768).
struct AnglesWorld : sortingtest::SortingWorld {
    game::angles::AnglesPage* page = nullptr;

    AnglesWorld() {
        AddSounds({"item_in"}, 0.1);
        world.Scene().GetScreen().SetSize(2560, 1536);
        game::SceneArt art;
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &world.Log();
        art.textures = std::make_shared<engine::TextureCache>(art.files, world.Log());
        art.buttons = art.MakeAtlas("Art/Buttons/ButtonsAtlas");
        page = &game::angles::AnglesPageScene::Build(*root, art);
        page->GetSceneObject().SetActive(false);
        world.Scene().Load();
        world.StepSeconds(1);
    }

    static engine::Vector2 Screen(engine::Vector2 layout) { return layout + engine::Vector2{1280, 768}; }

    // Opens the page at a difficulty and steps until its game has begun.
    void Open(int difficulty) {
        orvanta::EntryPointBase::NavigationController->NavigateTo(*page,
                                                                  std::any("3 " + std::to_string(difficulty)));
        for (int i = 0; i < 600 && page->Items.empty(); ++i)
            world.StepFrames(1);
    }

    std::vector<game::angles::BirdItem*> Things() const {
        std::vector<game::angles::BirdItem*> things;
        for (const auto& item : page->Items)
            if (auto* thing = dynamic_cast<game::angles::BirdItem*>(item.Get())) things.push_back(thing);
        return things;
    }
    // Shown things that are not stowed yet.
    std::vector<game::angles::BirdItem*> OpenThings() const {
        std::vector<game::angles::BirdItem*> open;
        for (auto* thing : Things())
            if (thing->GetShow() && !thing->IsSnap) open.push_back(thing);
        return open;
    }
    static engine::Vector2 Local(const engine::Component& c) {
        const engine::Vector3 p = c.GetTransform().GetLocalPosition();
        return {p.x, p.y};
    }
    // Steps until `count` things wait at their start places (at most `seconds`).
    bool WaitForWave(std::size_t count, double seconds = 5) {
        for (double t = 0; t < seconds; t += test::TestWorld::FrameTime) {
            const auto open = OpenThings();
            bool resting = open.size() == count;
            for (auto* thing : open)
                resting = resting && engine::Vector2::Distance(Local(*thing), thing->GetStartPosition()) < 0.01f;
            if (resting) return true;
            world.StepFrames(1);
        }
        return false;
    }
    game::angles::Bird* BirdOf(game::angles::AnglesPage::Angle angle) const {
        for (const auto& bird : page->GetBirds())
            if (bird && bird->Angle == angle) return bird.Get();
        return nullptr;
    }
    game::angles::Bird* BirdNotOf(game::angles::AnglesPage::Angle angle) const {
        for (const auto& bird : page->GetBirds())
            if (bird && bird->Angle != angle) return bird.Get();
        return nullptr;
    }
    // A child's drag of the thing from its start place to a layout point, released there.
    void DragTo(const game::angles::BirdItem& thing, engine::Vector2 layout) {
        world.Drag(Screen(thing.GetStartPosition()), Screen(layout), 0.3);
    }
    void DragHome(const game::angles::BirdItem& thing) { DragTo(thing, BirdOf(thing.Angle)->GetPosition()); }
    // Drags every open thing to its own bird, one after the other.
    void StowWave() {
        for (auto* thing : OpenThings()) {
            DragHome(*thing);
            world.StepSeconds(0.1);
        }
    }
    // The sprite names of the bird's shown pocket row.
    static std::vector<std::string> Pockets(const game::angles::Bird& bird, int difficulty) {
        const auto& row = difficulty == 1 ? bird.Pockets1 : difficulty == 2 ? bird.Pockets2 : bird.Pockets3;
        std::vector<std::string> names;
        for (const auto& pocket : row)
            names.push_back(pocket->GetSpriteName());
        return names;
    }
    orvanta::NavigationControllerBase& Nav() { return *orvanta::EntryPointBase::NavigationController; }
};

} // namespace anglestest
