#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Atlas;
class FileSource;
class Log;
class Prefab;
class TextureCache;
class WorkerPool;
} // namespace engine

namespace game {

// What every page builder draws with: the resources folder, the shared texture cache and the
// shared atlases, and the templates several pages share.
struct SceneArt {
    std::string resources; // the folder of the game's resources (assets/Resources)
    std::shared_ptr<const engine::FileSource> files;
    engine::Log* log = nullptr;
    std::shared_ptr<engine::TextureCache> textures;
    // Where pictures are rasterised and atlases packed ahead of need (the cache keeps it).
    std::shared_ptr<engine::WorkerPool> workers;
    std::shared_ptr<engine::Atlas> gallery;
    std::shared_ptr<engine::Atlas> buttons;
    std::shared_ptr<engine::Atlas> childLock;
    std::shared_ptr<engine::Atlas> popups;
    // The correct-answer burst's pictures, shared by every sorting page (null: each page makes
    // its own).
    std::shared_ptr<engine::Atlas> particles;
    // The mascot's celebration at the end of a level (null until it exists).
    std::shared_ptr<const engine::Prefab> activityFinish;
    // Its pictures, packed ahead while a level's last cheer plays.
    std::shared_ptr<engine::Atlas> activityFinishAtlas;
    // The level map's hats popup and the shop's reward popup (null until they exist).
    std::shared_ptr<const engine::Prefab> hatsPopup;
    std::shared_ptr<const engine::Prefab> rewardPopup;

    std::string Path(const std::string& relative) const { return resources + "/" + relative; }
    // An atlas of a folder relative to the resources folder.
    std::shared_ptr<engine::Atlas> MakeAtlas(const std::string& relativeFolder) const;
    // One atlas of several folders (the first folder's picture wins a name).
    std::shared_ptr<engine::Atlas> MakeAtlas(const std::vector<std::string>& relativeFolders) const;
};

} // namespace game
