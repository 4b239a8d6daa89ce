#pragma once

#include <memory>

namespace engine {
class AssetFileSystem;
class Log;
} // namespace engine

namespace app {

// The game's files when it runs from the build tree: the source tree's resources, the sounds
// the build synthesised beside them, and the streaming assets.
class GameAssets {
public:
    // Null (logged) when the file system cannot start or the resources cannot be mounted.
    static std::shared_ptr<engine::AssetFileSystem> Open(engine::Log& log);
};

} // namespace app
