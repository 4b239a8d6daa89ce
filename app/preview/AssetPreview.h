#pragma once

#include <string>

namespace engine {
class Log;
class Scene;
} // namespace engine

namespace app::preview {

// What --preview-skeleton / --preview-clip asked for.
struct PreviewRequest {
    std::string skeleton;  // a name under Skeletons/ (its parts in Skeletons/<name>/)
    std::string skin;      // empty: the first skin the file lists
    std::string animation; // empty: the first animation the file lists
    std::string clip;      // a name under Clips/
};

// Builds a scene that shows one asset alone on a light background, looping, fitted to the
// screen: an artist's check of a skeleton or a clip. Resources are read from `resources`.
class AssetPreview {
public:
    // False (with a log line) when the asset cannot be shown at all.
    static bool Build(engine::Scene& scene, const PreviewRequest& request,
                      const std::string& resources, engine::Log& log);

private:
    static bool BuildSkeleton(engine::Scene& scene, const PreviewRequest& request,
                              const std::string& resources, engine::Log& log);
    static bool BuildClip(engine::Scene& scene, const PreviewRequest& request,
                          const std::string& resources, engine::Log& log);
};

} // namespace app::preview
