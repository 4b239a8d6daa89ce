// The app catalogue over the "AppsData" the game ships: the first read (what the start menu
// pays once) and the queries a menu makes afterwards.
#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"
#include "framework/more-games/AppCatalogue.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

orvanta::AppIdentity Shipped() {
    return {"sorting", "googlePlayFree"};
}

void BM_CatalogueFirstRead(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    auto assets = std::make_shared<engine::AssetFileSystem>(log);
    assets->MountResources(SORTING_GAME_RESOURCES);
    for (auto _ : state) {
        orvanta::AppCatalogue catalogue(assets, log, Shipped);
        benchmark::DoNotOptimize(catalogue.GetId());
    }
}
BENCHMARK(BM_CatalogueFirstRead)->Unit(benchmark::kMicrosecond);

// The start menu's panel: four identifiers, then the related apps ready to show.
void BM_CatalogueMenuQueries(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    auto assets = std::make_shared<engine::AssetFileSystem>(log);
    assets->MountResources(SORTING_GAME_RESOURCES);
    orvanta::AppCatalogue catalogue(assets, log, Shipped);
    catalogue.GetAllApps();
    for (auto _ : state) {
        for (const char* app : {"tobbar", "mirrow2", "plovet", "corvillo"})
            benchmark::DoNotOptimize(catalogue.GetAnyVersionId(app));
        benchmark::DoNotOptimize(catalogue.GetRelatedApps());
    }
}
BENCHMARK(BM_CatalogueMenuQueries)->Unit(benchmark::kMicrosecond);

} // namespace
