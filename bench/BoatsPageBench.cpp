// The boats page at 1920x1080 on its hardest level with every boat afloat: the time of a steady frame; the worst frame while the page opens and the heap
// allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/boats/BoatsPage.h"

namespace {

void BM_BoatsPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::BoatsPage>(true);
        },
        "28 3", "boats_on_screen");
}
BENCHMARK(BM_BoatsPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
