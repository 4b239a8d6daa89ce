#pragma once

#include <compare>

namespace engine {

// Where a draw goes in the frame: sorting order first, then render queue, then toolkit draw
// calls before other renderers at the same queue; insertion order breaks the remaining ties.
// Toolkit draw call i (over all panels in depth order) has queue 3000 + i, so a renderer at a
// widget's queue draws just above it and one at the queue below draws just under it.
struct DrawKey {
    static constexpr int DefaultRenderQueue = 3000;
    enum Kind { Toolkit = 0, Renderer = 1 };

    int sortingOrder = 0;
    int renderQueue = DefaultRenderQueue;
    int kind = Renderer;

    constexpr auto operator<=>(const DrawKey&) const = default;
};

} // namespace engine
