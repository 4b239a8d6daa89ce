// The animals page at 1920x1080 with its waiting animals shown: the time of a steady frame; the worst frame while the page opens and the heap
// allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/animals/AnimalsPage.h"

namespace {

void BM_AnimalsPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::AnimalsPage>(true);
        },
        "3 2", "animals_on_screen");
}
BENCHMARK(BM_AnimalsPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
