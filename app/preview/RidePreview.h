#pragma once

#include <string>

namespace engine {
class Log;
class Scene;
} // namespace engine

namespace app::preview {

// The level-finish celebration alone over a page background: the real ride template, riding
// its way again and again, so the rides can be seen at their size on the screen.
class RidePreview {
public:
    // False (with a log line) for an unknown ride or hat.
    static bool Build(engine::Scene& scene, const std::string& ride, int hat,
                      const std::string& resources, engine::Log& log);
};

} // namespace app::preview
