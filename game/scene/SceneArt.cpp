/*
 * Builds sprite atlases from folders under the resources folder; the one-folder form wraps its
 * folder in a list and hands it to the other.
 */
#include "game/scene/SceneArt.h"

#include "engine/render/Atlas.h"

namespace game {

std::shared_ptr<engine::Atlas> SceneArt::MakeAtlas(const std::string& relativeFolder) const {
    return MakeAtlas(std::vector<std::string>{relativeFolder});
}

std::shared_ptr<engine::Atlas>
SceneArt::MakeAtlas(const std::vector<std::string>& relativeFolders) const {
    std::vector<std::string> folders;
    for (const std::string& f : relativeFolders)
        folders.push_back(Path(f));
    // The log is dereferenced here, so it must be set beforehand.
    auto atlas = std::make_shared<engine::Atlas>(std::move(folders), files, *log);
    atlas->SetWorkers(workers);
    return atlas;
}

} // namespace game
