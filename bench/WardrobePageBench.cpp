// The wardrobe page at 1920x1080 on its hardest level with every waiting piece shown: the time of a steady frame; the worst frame while the page opens and the heap
// allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/wardrobe/WardrobePage.h"

namespace {

void BM_WardrobePageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::WardrobePage>(true);
        },
        "27 3", "pieces_on_screen");
}
BENCHMARK(BM_WardrobePageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
