// The sandpit page at 1920x1080 on its hardest level, four sandboxes out and the first hippos
// waiting: the time of a steady frame; the worst frame while the page opens and the heap
// allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/sandpit/SandpitPage.h"

namespace {

void BM_SandpitPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::SandpitPage>(true);
        },
        "26 3", "hippos_on_screen");
}
BENCHMARK(BM_SandpitPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
