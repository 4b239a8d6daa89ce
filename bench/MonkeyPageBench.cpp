// The monkey page at 1920x1080 with its four monkeys at work and all twelve objects on screen
// (four waiting, the rest on their monkeys, the held ones moving with the hands): the time of a
// steady frame; the worst frame while the page opens and the heap allocations per frame as
// counters.
#include "bench/GamePageBench.h"
#include "engine/core/SceneObject.h"
#include "game/pages/monkey/Monkey.h"
#include "game/pages/monkey/MonkeyItem.h"
#include "game/pages/monkey/MonkeyPage.h"

namespace {

void BM_MonkeyPageFrame(benchmark::State& state) {
    bench::RunGamePageFrame(
        state,
        [](engine::SceneObject& app) -> game::SortingPageBase* {
            return app.GetComponentInChildren<game::monkey::MonkeyPage>(true);
        },
        "7 1", "objects_on_screen",
        {.settleSeconds = 0, .prepare = [](game::SortingPageBase& page) {
            // The objects not yet out go straight to their monkeys.
            auto& monkeys = static_cast<game::monkey::MonkeyPage&>(page).Monkeys;
            for (const auto& item : page.Items) {
                auto* object = dynamic_cast<game::monkey::MonkeyItem*>(item.Get());
                if (!object || object->GetShow()) continue;
                for (const auto& monkey : monkeys)
                    if (monkey && monkey->Type == object->Type) {
                        object->SetShow(true);
                        monkey->Snap(*object);
                    }
            }
        }});
}
BENCHMARK(BM_MonkeyPageFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
