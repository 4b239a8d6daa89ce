// The angles page at 1920x1080 on its hardest level with its first wave of things out (they
// fly in two seconds after the page opens): the time of a steady frame; the worst frame while
// the page opens and the heap allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/angles/AnglesPage.h"

namespace {

void BM_AnglesPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::angles::AnglesPage>(true);
        },
        "30 3", "things_on_screen", {.settleSeconds = 2.5, .prepare = {}});
}
BENCHMARK(BM_AnglesPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
