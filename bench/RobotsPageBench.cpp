// The robots page at 1920x1080 with the first wave's parts on the rack and the robots moving:
// the time of a steady frame; the worst frame while the page opens and the heap allocations
// per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/robots/RobotsPage.h"

namespace {

void BM_RobotsPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::RobotsPage>(true);
        },
        // The first wave has flown out of its icon onto the rack 4 s after the page opened.
        "24 1", "robots_on_screen", {.settleSeconds = 2.5, .prepare = {}});
}
BENCHMARK(BM_RobotsPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
