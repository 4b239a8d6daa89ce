// The hats popup from the shipped art: the time to build it from its template (what the map
// pays at each opening; the atlases are warm after the first), and the time and heap
// allocations of a frame while it shows Plimo idling with the bar (update, animation and UI
// layout; nothing drawn).
#include "bench/AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "game/application/Application.h"
#include "game/levels-map/HatsPopup.h"
#include "game/options/OptionsProvider.h"
#include "game/levels-map/HatsPopupScene.h"
#include "game/scene/SceneArt.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A small scene with a UI root and the popup's template, enough to open the popup without the rest
// of the game. The log and clock are declared before the scene because its initialiser takes both,
// and members are destroyed in reverse order. The scene owns the object behind ui; the pointer
// only borrows it.
struct PopupWorld {
    engine::Log log;
    engine::VirtualClock clock;
    engine::Scene scene{log, clock};
    engine::MemoryKeyValueStore store;
    game::SceneArt art;
    std::shared_ptr<engine::Prefab> templ;
    engine::SceneObject* ui = nullptr;

    PopupWorld() {
        log.SetEcho(false);
        scene.GetScreen().SetSize(1920, 1080);
        art.resources = SORTING_GAME_RESOURCES;
        art.files = std::make_shared<engine::DiskFileSource>();
        art.log = &log;
        // Needs art.files, set just above; the atlases and the template are made only once these
        // fields are filled in.
        art.textures = std::make_shared<engine::TextureCache>(art.files, log);
        art.popups = art.MakeAtlas("Art/Popups");
        art.buttons = art.MakeAtlas(game::Application::ButtonsAtlasPath);
        templ = game::HatsPopupScene::Build(art);
        ui = &scene.CreateObject("UI Root");
        ui->AddComponent<engine::UIRoot>().SetDefaultFont(engine::Font::OpenDefault(log));
        ui->AddComponent<engine::UICamera>();
        scene.Load();
    }
    // Makes a new popup under the UI root with its own options, set to the same hat and progress
    // values each time so that every opening does the same work. The reference is good only until
    // the caller destroys the popup's object.
    game::HatsPopup& Open() {
        engine::SceneObject& object = templ->Instantiate(scene, &ui->GetTransform());
        auto* popup = object.GetComponent<game::HatsPopup>();
        auto options = std::make_shared<game::OptionsProvider>(store, log, clock);
        options->SetCurrentPlimoHat(4);
        options->SetNeedToNextHat(5);
        options->SetPlimoHatProgress(2);
        popup->Init(options, [] {});
        return *popup;
    }
};

void BM_HatsPopupOpen(benchmark::State& state) {
    PopupWorld world;
    world.scene.Destroy(world.Open().GetSceneObject()); // the atlases are warm after the first
    world.scene.Step(1.0 / 60);
    // Each pass covers the instantiation, the popup's first frame, its destruction and one more
    // frame, so popups don't pile up from pass to pass.
    for (auto _ : state) {
        game::HatsPopup& popup = world.Open();
        world.scene.Step(1.0 / 60);
        world.scene.Destroy(popup.GetSceneObject());
        world.scene.Step(1.0 / 60);
    }
    // The log belongs to this world, so warnings from building the scene and from the untimed
    // first opening count as well.
    if (world.log.Count(engine::LogLevel::Warning) != 0) state.SkipWithError("the popup logged warnings");
}
BENCHMARK(BM_HatsPopupOpen)->Unit(benchmark::kMicrosecond);

void BM_HatsPopupIdleFrame(benchmark::State& state) {
    PopupWorld world;
    // The popup stays in the scene under the UI root, so the returned reference isn't needed.
    world.Open();
    // 120 steps are two seconds of game time.
    for (int i = 0; i < 120; ++i) world.scene.Step(1.0 / 60); // popped in; capacities settle
    long long frames = 0;
    const std::uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) {
        world.scene.Step(1.0 / 60);
        ++frames;
    }
    // Taken right after the loop, before the counters below are written, so their own allocations
    // stay out of the figure.
    const std::uint64_t allocations = bench::AllocationCounter::Count() - before;
    // For example, 300 allocations over 600 frames give 0.5. The divisor falls back to 1 when no
    // frame ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
    if (world.log.Count(engine::LogLevel::Warning) != 0) state.SkipWithError("the popup logged warnings");
}
BENCHMARK(BM_HatsPopupIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
