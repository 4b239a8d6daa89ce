// The fiord page at 1920x1080 on its hardest level with its five ships and six Vikings on the
// shore: the time of a steady frame; the worst frame while the page opens and the heap
// allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/fiord/FiordPage.h"

namespace {

void BM_FiordPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::FiordPage>(true);
        },
        "33 3", "vikings_on_screen");
}
BENCHMARK(BM_FiordPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
