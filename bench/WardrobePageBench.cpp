// The wardrobe page of the real game at its hardest level, at 1920x1080 on SDL's software
// renderer: the time and heap allocations of a frame (update, skeletons, layout, draw list and
// submit) with the four markers and eight waiting clothes on screen.
#include "bench/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/application/Application.h"
#include "game/pages/wardrobe/WardrobePage.h"
#include "game/sorting-core/ItemBase.h"
#include "game/scene/DeferredPages.h"
#include "game/scene/GameScene.h"

#include <SDL.h>
#include <any>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

void BM_WardrobePageFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        engine::Log log;
        log.SetEcho(false);
        engine::VirtualClock clock;
        engine::Scene scene(log, clock);
        scene.GetScreen().SetSize(Width, Height);
        engine::Renderer renderer(scene, target);
        renderer.SetBatching(true);
        engine::MemoryKeyValueStore store;
        game::Application& app = game::GameScene::Build(scene, store, engine::AudioDeviceKind::Silent,
                                                        SORTING_GAME_RESOURCES, nullptr);
        // The mini-game pages are built after the first frame; a bench wants them now.
        if (auto* deferred = app.GetSceneObject().GetComponent<game::DeferredPages>()) deferred->BuildNow();
        std::vector<game::WardrobePage*> pages;
        app.GetSceneObject().GetComponentsInChildren(pages, true);
        scene.Load();
        for (int i = 0; i < 120; ++i) scene.Step(1.0 / 60); // the start menu is up
        if (pages.empty() || !orvanta::EntryPointBase::NavigationController) {
            state.SkipWithError("no wardrobe page");
        } else {
            orvanta::EntryPointBase::NavigationController->NavigateTo(*pages.front(), std::any(std::string("27 3")));
            for (int i = 0; i < 240; ++i) scene.Step(1.0 / 60); // slid in; the clothes wait, the atlases settle
            std::size_t shown = 0;
            for (const auto& item : pages.front()->Items) shown += item && item->GetShow() ? 1 : 0;
            state.counters["pieces_on_screen"] = static_cast<double>(shown);
            long long frames = 0;
            const std::uint64_t before = bench::AllocationCounter::Count();
            for (auto _ : state) {
                scene.Step(1.0 / 60);
                ++frames;
            }
            const std::uint64_t allocations = bench::AllocationCounter::Count() - before;
            state.counters["allocs_per_frame"] =
                static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
            if (shown != 12) state.SkipWithError("not every piece is on screen");
        }
        orvanta::EntryPointBase::ResetRegistry();
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_WardrobePageFrame)->Unit(benchmark::kMillisecond);

} // namespace
