#include "app/GameAssets.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"

namespace app {

std::shared_ptr<engine::AssetFileSystem> GameAssets::Open(engine::Log& log) {
    auto assets = std::make_shared<engine::AssetFileSystem>(log);
    if (!assets->IsReady() || !assets->MountResources(SORTING_GAME_RESOURCES)) return nullptr;
#ifdef SORTING_GAME_GENERATED_RESOURCES
    if (!assets->MountResources(SORTING_GAME_GENERATED_RESOURCES))
        log.Warning("the synthesised sounds are missing: the game stays silent");
#endif
    assets->MountStreamingAssets(SORTING_GAME_STREAMING_ASSETS);
    return assets;
}

} // namespace app
