// The tower page at 1920x1080 on its hardest level with all its places filled: the time of a
// frame while the figures lie, the cat breathes and the mouse walks; the worst frame while the
// page opens and the heap allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/tower/TowerPage.h"

namespace {

void BM_TowerPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::tower::TowerPage>(true);
        },
        "32 3", "figures_shown");
}
BENCHMARK(BM_TowerPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
