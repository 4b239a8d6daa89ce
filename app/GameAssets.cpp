/*
 * Finds the folders with the game's files and mounts them. Both Locate functions produce a Roots,
 * which Open turns into a file system; the one without a folder starts from the build-time paths
 * and lets FindInstalled replace them. If the generated files cannot be mounted, Open only warns.
 */
#include "app/GameAssets.h"

#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <filesystem>
#include <system_error>

namespace app {

namespace {
// PREFIX/bin/sorting-game reads PREFIX/share/sorting-game.
constexpr const char* DataFolder = "../share/sorting-game";
} // namespace

bool GameAssets::FindInstalled(const std::string& executableFolder, Roots& roots) {
    if (executableFolder.empty()) return false;
    std::error_code error;
    // From /usr/bin this gives /usr/share/sorting-game. The weak form accepts a path that does not
    // exist, and the folder test below decides.
    const std::filesystem::path data =
        std::filesystem::weakly_canonical(std::filesystem::path(executableFolder) / DataFolder, error);
    // On failure roots is left untouched, so Locate keeps its build-time paths.
    if (error || !std::filesystem::is_directory(data / "Resources", error)) return false;
    roots.resources = (data / "Resources").string();
    // Otherwise Open would mount the build's generated folder as well as the installed one.
    roots.generated.clear();
    roots.streaming = (data / "StreamingAssets").string();
    return true;
}

GameAssets::Roots GameAssets::Locate(engine::Log& log) {
    Roots roots{SORTING_GAME_RESOURCES, "", SORTING_GAME_STREAMING_ASSETS};
#ifdef SORTING_GAME_GENERATED_RESOURCES
    roots.generated = SORTING_GAME_GENERATED_RESOURCES;
#endif
    std::string folder;
    // SDL may return null; folder then stays empty and FindInstalled gives up at once. The string
    // is the caller's to free.
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    if (FindInstalled(folder, roots)) log.Info("Game files from the installed folder " + roots.resources);
    return roots;
}

bool GameAssets::IsAssetFolder(const std::string& folder) {
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(std::filesystem::path(folder) / "Resources", error);
}

GameAssets::Roots GameAssets::Locate(const std::string& folder, engine::Log& log) {
    if (folder.empty()) return Locate(log);
    const std::filesystem::path base(folder);
    Roots roots{(base / "Resources").string(), "", (base / "StreamingAssets").string()};
    log.Info("Game files from the folder given with --assets: " + roots.resources);
    return roots;
}

std::shared_ptr<engine::AssetFileSystem> GameAssets::Open(const Roots& roots, engine::Log& log) {
    auto assets = std::make_shared<engine::AssetFileSystem>(log);
    if (!assets->IsReady() || !assets->MountResources(roots.resources)) return nullptr;
    if (!roots.generated.empty() && !assets->MountResources(roots.generated))
        log.Warning("the synthesised sounds are missing: the game stays silent");
    assets->MountStreamingAssets(roots.streaming);
    return assets;
}

} // namespace app
