// The submarine page at 1920x1080 on its hardest level with all its places filled: the time
// of a frame while the shapes lie beside the hull and the screw idles; the worst frame while the
// page opens and the heap allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/submarine/SubmarinePage.h"

namespace {

void BM_SubmarinePageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::submarine::SubmarinePage>(true);
        },
        "29 3", "shapes_shown");
}
BENCHMARK(BM_SubmarinePageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
