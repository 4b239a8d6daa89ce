// The circus page at 1920x1080 on its hardest level with its clowns in the ring and a wave of
// props waiting: the time of a steady frame; the worst frame while the page opens and the
// heap allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/circus/CircusPage.h"

namespace {

void BM_CircusPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::circus::CircusPage>(true);
        },
        "31 3", "circus_on_screen", {.settleSeconds = 2, .prepare = {}}); // the first wave has flown in
}
BENCHMARK(BM_CircusPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
