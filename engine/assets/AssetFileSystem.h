#pragma once

#include "engine/assets/DecodedImage.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class Log;

// The places assets are read from. Archives are zip files mounted by name; their files are
// addressed as "<mount name>/<path inside the archive>".
enum class AssetRoot { Resources, StreamingAssets, Archives };

// What kind of asset a name without extension is looked up as; each tries its extensions in
// a fixed order (see AssetFileSystem::Extensions).
enum class AssetKind { Text, Image, Audio };

// Read-only access to the game's files through PhysicsFS: the resources folder (our art,
// data and the generated sounds; several folders or zips may be stacked), the
// streaming-assets folder and zip archives. No name can reach outside what is mounted:
// "..", absolute paths, backslashes, colons and NUL are refused with a log line, and
// symbolic links are not followed.
//
// Resource names are relative paths with "/" and without their last extension, so inner dots
// stay ("Art/x.png" names "Art/x.png.bytes"). A missing resource gives nothing, silently;
// a file that cannot be decoded gives nothing and one log line naming it.
//
// PhysicsFS keeps one set of mounts per process, so there is one AssetFileSystem at a time.
class AssetFileSystem {
public:
    explicit AssetFileSystem(Log& log);
    ~AssetFileSystem();
    AssetFileSystem(const AssetFileSystem&) = delete;
    AssetFileSystem& operator=(const AssetFileSystem&) = delete;

    bool IsReady() const { return _ready; }

    // A folder or a zip on disk. Resource folders stack: the first mounted wins a clash.
    bool MountResources(const std::filesystem::path& folderOrZip);
    bool MountStreamingAssets(const std::filesystem::path& folderOrZip);
    // A zip that lives in the streaming assets (name relative to them), or one on disk. A zip
    // that cannot be opened leaves nothing mounted and logs one line.
    bool MountArchive(std::string_view streamingName, std::string_view mountName);
    bool MountArchiveFile(const std::filesystem::path& zip, std::string_view mountName);
    bool UnmountArchive(std::string_view mountName);

    // Exact file names (with extension).
    bool Exists(AssetRoot root, std::string_view path) const;
    std::optional<std::string> ReadFile(AssetRoot root, std::string_view path) const;
    // Files below a folder ("" for the root), relative to it, sorted; folders are not listed.
    std::vector<std::string> List(AssetRoot root, std::string_view folder, bool recursive = true) const;

    // The file a resource name stands for, as a path in the root, or nothing.
    std::optional<std::string> Resolve(std::string_view name, AssetKind kind, AssetRoot root = AssetRoot::Resources) const;
    static const std::vector<std::string_view>& Extensions(AssetKind kind);

    // Typed loads by resource name (no extension).
    std::optional<std::string> LoadText(std::string_view name, AssetRoot root = AssetRoot::Resources) const;
    std::optional<std::vector<std::byte>> LoadBytes(std::string_view name, AssetRoot root = AssetRoot::Resources) const;
    // SVG is rasterised at width x height (its own size when 0).
    std::optional<DecodedImage> LoadImage(std::string_view name, int width = 0, int height = 0,
                                          AssetRoot root = AssetRoot::Resources) const;
    // The clip is named by the resource name ("Sounds/right_answer" has the name "right_answer").
    std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name, AssetRoot root = AssetRoot::Resources) const;
    std::optional<nlohmann::ordered_json> LoadJson(std::string_view name, AssetRoot root = AssetRoot::Resources) const;

    // Empty when the name may be used; otherwise why not.
    static std::string_view CheckName(std::string_view name, bool allowEmpty = false);

private:
    std::optional<std::string> VirtualPath(AssetRoot root, std::string_view path, bool allowEmpty = false) const;
    std::optional<std::string> ReadVirtual(const std::string& virtualPath) const;
    bool Mount(const std::filesystem::path& real, const std::string& mountPoint, const char* what);
    std::string ErrorText() const;

    Log& _log;
    bool _ready = false;
    std::vector<std::string> _archives; // mount names of archives opened from the streaming assets
};

} // namespace engine
