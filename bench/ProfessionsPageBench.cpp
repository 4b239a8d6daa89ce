// The professions page at 1920x1080 with all twelve things on screen (four waiting on the
// path, the others held by or standing beside their workers): the time of a steady frame; the
// worst frame while the page opens and the heap allocations per frame as counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/professions/ProfessionItem.h"
#include "game/pages/professions/ProfessionsPage.h"
#include "game/pages/professions/Worker.h"

namespace {

using game::professions::ProfessionItem;
using game::professions::ProfessionsPage;

void BM_ProfessionsPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<ProfessionsPage>(true);
        },
        "13 1", "things_on_screen", {.prepare = [](game::SortingPageBase& base) {
            // The things not yet out go straight to their workers.
            auto& page = static_cast<ProfessionsPage&>(base);
            for (const auto& item : page.Items) {
                auto* thing = dynamic_cast<ProfessionItem*>(item.Get());
                if (!thing || thing->GetShow()) continue;
                for (const auto& worker : page.GetWorkers())
                    if (worker && worker->Profession == thing->Profession) {
                        thing->SetShow(true);
                        worker->Snap(*thing);
                    }
            }
        }});
}
BENCHMARK(BM_ProfessionsPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
