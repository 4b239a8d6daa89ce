// The shop page of the whole game (built as the executable builds it) at 1920x1080 on SDL's
// software renderer with all fifteen articles on screen (four waiting on the counter, the rest
// on their shelves): the time of a frame (update, layout, draw list and submit); and, as
// counters, the worst frame while the page opens (budget 50 ms) and the heap allocations per
// frame.
#include "bench/AllocationCounter.h"
#include "engine/assets/AssetFileSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/application/Application.h"
#include "game/pages/shop/Shop.h"
#include "game/pages/shop/ShopItem.h"
#include "game/pages/shop/ShopPage.h"
#include "game/sorting-core/ItemBase.h"
#include "game/scene/GameScene.h"

#include <SDL.h>
#include <algorithm>
#include <any>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

void BM_ShopPageFrame(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    double worstOpenMs = 0;
    std::size_t shown = 0;
    {
        engine::MemoryKeyValueStore store;
        auto assets = std::make_shared<engine::AssetFileSystem>(log);
        assets->MountResources(SORTING_GAME_RESOURCES);
        assets->MountResources(SORTING_GAME_GENERATED_RESOURCES);
        engine::Scene scene(log, clock);
        scene.GetScreen().SetSize(Width, Height);
        engine::Renderer renderer(scene, target);
        renderer.SetBatching(true);
        scene.GetRandom().Seed(1);
        game::GameScene::Build(scene, store, engine::AudioDeviceKind::Silent, SORTING_GAME_RESOURCES, assets);
        scene.Load();
        auto& nav = orvanta::EntryPointBase::NavigationController;
        for (int i = 0; i < 600 && (!nav || !nav->ActivePage()); ++i)
            scene.Step(1.0 / 60);
        // The mini-game pages are built after the first frame.
        game::shop::ShopPage* page = nullptr;
        for (int i = 0; i < 600 && !page; ++i) {
            page = game::Application::Get()->GetSceneObject().GetComponentInChildren<game::shop::ShopPage>(true);
            if (!page) scene.Step(1.0 / 60);
        }
        if (!nav || !page) {
            state.SkipWithError("the game has no shop page");
        } else {
            nav->NavigateTo(*page, std::any(std::string("18 1")));
            // The slide in and the first articles' frames, timed one by one.
            for (int i = 0; i < 90; ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                scene.Step(1.0 / 60);
                SDL_RenderPresent(target);
                const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
                worstOpenMs = std::max(worstOpenMs, ms.count());
            }
            // The articles not yet out go straight onto their shelves, so all fifteen are drawn.
            for (const auto& item : page->Items) {
                auto* article = dynamic_cast<game::shop::ShopItem*>(item.Get());
                if (!article || article->GetShow()) continue;
                for (const auto& shelf : page->ShopParts)
                    if (shelf && shelf->Type == article->Type) {
                        article->SetShow(true);
                        shelf->Snap(*article);
                    }
            }
            for (int i = 0; i < 60; ++i) scene.Step(1.0 / 60);
            for (const auto& item : page->Items)
                if (item && item->GetShow()) ++shown;
            const std::uint64_t before = bench::AllocationCounter::Count();
            for (auto _ : state) {
                scene.Step(1.0 / 60);
                SDL_RenderPresent(target);
            }
            state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCounter::Count() - before) /
                                             static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        }
        state.counters["worst_open_ms"] = worstOpenMs;
        state.counters["articles_shown"] = static_cast<double>(shown);
        orvanta::EntryPointBase::ResetRegistry(); // the services hold the scene's log and audio
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_ShopPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
