// The ufo page from the shipped game at 1920x1080 on SDL's software renderer: a frame of its
// hardest level while the pilots sit in the three ships and the first wave idles on the moon
// (update, skeletons, UI layout, draw), and opening the page until its first wave is out (the
// slide in, drawn frame by frame; with the longest single frame of it).
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/application/EntryPointBase.h"
#include "framework/pages/NavigationControllerBase.h"
#include "game/application/Application.h"
#include "game/pages/ufo/UfoPage.h"
#include "game/sorting-core/ItemBase.h"
#include "game/scene/DeferredPages.h"
#include "game/scene/GameScene.h"

#include <SDL.h>
#include <algorithm>
#include <any>
#include <chrono>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct UfoBenchWorld {
    engine::Log log;
    engine::VirtualClock clock;
    engine::MemoryKeyValueStore store;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Renderer> renderer;
    game::UfoPage* page = nullptr;

    UfoBenchWorld() {
        log.SetEcho(false);
        orvanta::EntryPointBase::ResetRegistry();
        scene = std::make_unique<engine::Scene>(log, clock);
        scene->GetScreen().SetSize(1920, 1080);
        renderer = std::make_unique<engine::Renderer>(*scene, sdl);
        game::Application& app = game::GameScene::Build(*scene, store, engine::AudioDeviceKind::Silent,
                                                        SORTING_GAME_RESOURCES);
        // The mini-game pages are built after the first frame; a bench wants them now.
        if (auto* deferred = app.GetSceneObject().GetComponent<game::DeferredPages>()) deferred->BuildNow();
        page = app.GetSceneObject().GetComponentInChildren<game::UfoPage>(true);
        scene->Load();
        Step(60);
    }
    ~UfoBenchWorld() {
        renderer.reset();
        scene.reset();
        orvanta::EntryPointBase::ResetRegistry();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            scene->Step(1.0 / 60);
    }
    // Opens the hardest level and steps until its first wave is out; answers the longest
    // frame in milliseconds.
    double Open() {
        double longest = 0;
        const auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            scene->Step(1.0 / 60);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
        };
        orvanta::EntryPointBase::NavigationController->NavigateTo(*page, std::any(std::string("34 3")));
        frame();
        for (int i = 0; i < 600; ++i) {
            frame();
            if (std::any_of(page->Items.begin(), page->Items.end(),
                            [](const auto& item) { return item && item->GetShow() && !item->IsSnap; }))
                return longest;
        }
        return longest;
    }
};

void BM_UfoPageFrame(benchmark::State& state) {
    UfoBenchWorld world;
    if (!world.page) {
        state.SkipWithError("no ufo page");
        return;
    }
    world.Open();
    world.Step(60); // pictures rasterised at their drawn scale
    for (auto _ : state) {
        world.scene->Step(1.0 / 60);
        SDL_RenderPresent(world.sdl);
    }
    state.counters["aliens"] = static_cast<double>(world.page->Items.size());
    state.counters["submits"] = world.renderer->LastSubmitCount();
}
BENCHMARK(BM_UfoPageFrame)->Unit(benchmark::kMillisecond);

void BM_UfoPageOpen(benchmark::State& state) {
    UfoBenchWorld world;
    if (!world.page) {
        state.SkipWithError("no ufo page");
        return;
    }
    double longest = 0;
    for (auto _ : state) {
        longest = std::max(longest, world.Open());
        state.PauseTiming();
        orvanta::EntryPointBase::NavigationController->GoBack();
        world.Step(60);
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_UfoPageOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
