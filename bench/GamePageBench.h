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
// `shownCounter`, how many of its items are on screen. `prepare`, when given, runs once the
// page is open (to bring every item on screen), a second before the timing starts.
void RunGamePageFrame(benchmark::State& state,
                      const std::function<game::SortingPageBase*(engine::SceneObject& application)>& find,
                      const std::string& navigation, const char* shownCounter,
                      const std::function<void(game::SortingPageBase& page)>& prepare = {});

} // namespace bench
