#include "game/scene/SceneArt.h"

#include "engine/render/Atlas.h"

namespace game {

std::shared_ptr<engine::Atlas> SceneArt::MakeAtlas(const std::string& relativeFolder) const {
    return std::make_shared<engine::Atlas>(Path(relativeFolder), files, *log);
}

} // namespace game
