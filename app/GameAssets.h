#pragma once

#include <memory>
#include <string>

namespace engine {
class AssetFileSystem;
class Log;
} // namespace engine

namespace app {

// Where the game's files are: an installed copy under PREFIX/share/sorting-game beside the
// executable's PREFIX/bin, else the build tree (the source tree's resources, the sounds the
// build synthesised beside them, and the streaming assets).
class GameAssets {
public:
    struct Roots {
        std::string resources;
        std::string generated; // empty when the generated files sit inside `resources`
        std::string streaming;
    };
    // The installed layout when the executable runs from one (said in one log line).
    static Roots Locate(engine::Log& log);
    // A chosen copy laid out as the installed one: DIR/Resources and DIR/StreamingAssets
    // (said in one log line). Locate's choice when `folder` is empty.
    static Roots Locate(const std::string& folder, engine::Log& log);
    // Whether a folder can be such a copy: it holds a Resources folder.
    static bool IsAssetFolder(const std::string& folder);
    // The installed layout relative to an executable's folder, if it is there.
    static bool FindInstalled(const std::string& executableFolder, Roots& roots);
    // Null (logged) when the file system cannot start or the resources cannot be mounted.
    static std::shared_ptr<engine::AssetFileSystem> Open(const Roots& roots, engine::Log& log);
};

} // namespace app
