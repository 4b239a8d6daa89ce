#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace app::gallery {

// A page that shows every kind of widget the toolkit has (sprites, nine-slice, labels,
// toggles, slider, progress bars, text fields, a scroll view, nested clipping, depth, alpha,
// a renderer kept between widgets, stretch and anchor) so a person can check it in one look.
class Gallery {
public:
    // resources: the folder holding Gallery/ (the atlas) and Backgrounds/.
    static void Build(engine::Scene& scene, const std::string& resources);
};

} // namespace app::gallery
