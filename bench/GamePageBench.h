#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {
class SortingPageBase;
}

namespace bench {

// A sorting page of the whole game (built as the executable builds it) at 1920x1080 on SDL's
// software renderer, opened with `navigation` ("level difficulty"): times each steady frame
// (update, layout, draw list and submit) in `state`, and reports as counters the worst frame
// while the page opens (budget 50 ms), the heap allocations per frame and, under
// `shownCounter`, how many of its items are on screen.
struct PageBenchOptions {
    // A page whose items arrive later (in waves): the frames before its items are out are
    // stepped untimed.
    double settleSeconds = 0;
    // Runs once the page has opened (and settled), before the steady frames: to bring the rest
    // of its items on screen, say.
    std::function<void(game::SortingPageBase& page)> prepare = nullptr;
};
void RunGamePageFrame(benchmark::State& state,
                      const std::function<game::SortingPageBase*(engine::SceneObject& application)>& find,
                      const std::string& navigation, const char* shownCounter,
                      const PageBenchOptions& options = {});

} // namespace bench
