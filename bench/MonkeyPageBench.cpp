// The monkey page at 1920x1080 with its four monkeys at work and the objects waiting: the time
// of a steady frame; the worst frame while the page opens and the heap allocations per frame as
// counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/monkey/MonkeyPage.h"

namespace {

void BM_MonkeyPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::monkey::MonkeyPage>(true);
        },
        "7 1", "objects_on_screen");
}
BENCHMARK(BM_MonkeyPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
