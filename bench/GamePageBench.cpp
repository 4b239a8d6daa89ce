/*
 * Builds the complete game on an in-memory SDL surface, steps it until the wanted page exists,
 * navigates there and times its frames. Opening frames are measured one by one with the wall
 * clock, while the steady frames run in the benchmark's own loop between two readings of the
 * allocation counter. Game time moves by a fixed 1/60 s per step, however long a step really
 * takes. The order matters at both ends: settling and preparation come before the items are
 * counted and timing begins, and the registry is reset while the scene still exists.
 */
#include "bench/GamePageBench.h"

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
#include "game/sorting-core/SortingPageBase.h"
#include "game/sorting-core/ItemBase.h"
#include "game/scene/GameScene.h"

#include <SDL.h>
#include <algorithm>
#include <any>
#include <chrono>
#include <memory>
#include <vector>

namespace bench {

namespace {
constexpr int Width = 1920;
constexpr int Height = 1080;
} // namespace

void RunGamePageFrame(benchmark::State& state,
                      const std::function<game::SortingPageBase*(engine::SceneObject& application)>& find,
                      const std::string& navigation, const char* shownCounter, const PageBenchOptions& options) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    // The software renderer draws into this surface, so the surface is freed last, after the
    // renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    double worstOpenMs = 0;
    std::size_t shown = 0;
    {
        // The inner block makes the scene and its engine renderer go away before the SDL renderer
        // they draw with is destroyed below.
        engine::MemoryKeyValueStore store;
        auto assets = std::make_shared<engine::AssetFileSystem>(log);
        assets->MountResources(SORTING_GAME_RESOURCES);
        assets->MountResources(SORTING_GAME_GENERATED_RESOURCES);
        engine::Scene scene(log, clock);
        scene.GetScreen().SetSize(Width, Height);
        engine::Renderer renderer(scene, target);
        renderer.SetBatching(true);
        // A fixed seed keeps the random choices the same from run to run.
        scene.GetRandom().Seed(1);
        game::GameScene::Build(scene, store, engine::AudioDeviceKind::Silent, SORTING_GAME_RESOURCES, assets);
        scene.Load();
        // Bound by reference, so a controller assigned while the scene steps is seen by the loop
        // below.
        auto& nav = orvanta::EntryPointBase::NavigationController;
        // The mini-game pages are built a few frames after the start menu shows.
        game::SortingPageBase* page = nullptr;
        // Gives up after 600 steps, ten seconds of game time. The controller, an active page and
        // the wanted page must all be there before it stops early.
        for (int i = 0; i < 600 && (!nav || !nav->ActivePage() || !page); ++i) {
            scene.Step(1.0 / 60);
            page = find(game::Application::Get()->GetSceneObject());
        }
        if (!nav || !page) {
            state.SkipWithError("the game has no such page");
        } else {
            // The argument travels as a std::string inside the std::any, so the receiver has to
            // ask for exactly that type.
            nav->NavigateTo(*page, std::any(navigation));
            // The slide in and the first items' frames, timed one by one.
            for (int i = 0; i < 90; ++i) {
                // 90 steps are 1.5 s of game time. Each sample spans the update and the present,
                // and only the largest is kept.
                const auto t0 = std::chrono::steady_clock::now();
                scene.Step(1.0 / 60);
                SDL_RenderPresent(target);
                const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - t0;
                worstOpenMs = std::max(worstOpenMs, ms.count());
            }
            // With settleSeconds at 2 this runs about 120 frames; at the default 0 it runs none.
            for (double t = 0; t < options.settleSeconds; t += 1.0 / 60) {
                scene.Step(1.0 / 60);
                SDL_RenderPresent(target);
            }
            if (options.prepare) {
                options.prepare(*page);
                // One second of game time for whatever prepare set going, stepped without
                // presenting.
                for (int i = 0; i < 60; ++i) scene.Step(1.0 / 60);
            }
            // Counted once, before timing, so the counter describes the page as the steady frames
            // find it.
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
        // Reached on the skipped path too, where both counters are simply zero and the registry
        // still gets reset.
        state.counters["worst_open_ms"] = worstOpenMs;
        state.counters[shownCounter] = static_cast<double>(shown);
        orvanta::EntryPointBase::ResetRegistry(); // the services hold the scene's log and audio
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

} // namespace bench
