/*
 * Maps asset names onto PhysicsFS paths and reads, lists and decodes what lies there. Names to be
 * read pass through VirtualPath, which refuses bad ones and puts the root's mount point in front.
 * The typed loads chain Resolve, which finds the extension, and ReadFile; the image, audio and
 * JSON loads then hand the bytes to a decoder. Mounting has to come first, since a lookup sees
 * just what is mounted at that moment.
 */
#include "engine/assets/AssetFileSystem.h"

#include "engine/assets/JsonReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <physfs.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace engine {

namespace {

// Each root has its own mount point, so equal names in different roots cannot clash. A zip mounted
// as "a" sits one level deeper, at /Archives/a.
constexpr const char* ResourcesMount = "/Resources";
constexpr const char* StreamingMount = "/StreamingAssets";
constexpr const char* ArchivesMount = "/Archives";

std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '\0') out += "\\0";
        else out += c;
    }
    return out;
}

bool IsFile(const std::string& virtualPath) {
    PHYSFS_Stat st;
    return PHYSFS_stat(virtualPath.c_str(), &st) != 0 && st.filetype == PHYSFS_FILETYPE_REGULAR;
}

bool IsFolder(const std::string& virtualPath) {
    PHYSFS_Stat st;
    return PHYSFS_stat(virtualPath.c_str(), &st) != 0 && st.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

} // namespace

// PhysicsFS state is global to the process, so _ready turns true just in the instance that started
// the library.
AssetFileSystem::AssetFileSystem(Log& log) : _log(log) {
    if (PHYSFS_isInit()) {
        _log.Error("asset file system: another one is already open; this one serves nothing");
        return;
    }
    if (!PHYSFS_init(nullptr)) {
        _log.Error("asset file system: PhysicsFS did not start (" + ErrorText() + ")");
        return;
    }
    PHYSFS_permitSymbolicLinks(0);
    _ready = true;
}

AssetFileSystem::~AssetFileSystem() {
    // An instance that found PhysicsFS already running must not shut it down, or the mounts of the
    // running one would vanish.
    if (_ready) PHYSFS_deinit();
}

// Reading the last error code also clears it in PhysicsFS, so call this once per failure.
std::string AssetFileSystem::ErrorText() const {
    const char* text = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    return text ? text : "unknown error";
}

// The reasons are string literals, so the returned view stays valid.
std::string_view AssetFileSystem::CheckName(std::string_view name, bool allowEmpty) {
    if (name.empty()) return allowEmpty ? std::string_view{} : "it is empty";
    if (name.find('\0') != std::string_view::npos) return "it contains a NUL character";
    if (name.find('\\') != std::string_view::npos) return "it contains a backslash";
    if (name.find(':') != std::string_view::npos) return "it contains a colon";
    if (name.front() == '/') return "it is an absolute path";
    std::size_t start = 0;
    // Runs up to start == name.size() so that a trailing slash yields a last, empty part. "a//b"
    // gives "a", then an empty part, and is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return "it steps out of its folder with \"..\"";
        if (part == ".") return "it contains a \".\" folder";
        // With allowEmpty a trailing slash passes: "Art/" splits into "Art" and an empty part that
        // ends where the name ends.
        if (part.empty() && !(allowEmpty && end == name.size())) return "it contains an empty folder name";
        start = end + 1;
    }
    return {};
}

// Turns "Art/x.json" in Resources into "/Resources/Art/x.json". A refused name is logged here, so
// callers just pass the empty result on.
std::optional<std::string> AssetFileSystem::VirtualPath(AssetRoot root, std::string_view path, bool allowEmpty) const {
    if (!_ready) return std::nullopt;
    if (const std::string_view why = CheckName(path, allowEmpty); !why.empty()) {
        _log.Warning("asset name refused, " + std::string(why) + ": \"" + Printable(path) + "\"");
        return std::nullopt;
    }
    std::string v = root == AssetRoot::Resources ? ResourcesMount
                    : root == AssetRoot::StreamingAssets ? StreamingMount
                                                         : ArchivesMount;
    if (!path.empty()) {
        v += '/';
        v += path;
    }
    // Drops the slash a folder name may end in, so that List can join entries with a single one.
    if (v.back() == '/') v.pop_back();
    return v;
}

bool AssetFileSystem::Mount(const std::filesystem::path& real, const std::string& mountPoint, const char* what) {
    if (!_ready) return false;
    // The final 1 appends to the search path, so an earlier mount wins when two hold the same
    // file.
    if (!PHYSFS_mount(real.c_str(), mountPoint.c_str(), 1)) {
        _log.Error(std::string("cannot mount the ") + what + " " + real.string() + " (" + ErrorText() + ")");
        return false;
    }
    return true;
}

bool AssetFileSystem::MountResources(const std::filesystem::path& folderOrZip) {
    return Mount(folderOrZip, ResourcesMount, "resources");
}

bool AssetFileSystem::MountStreamingAssets(const std::filesystem::path& folderOrZip) {
    return Mount(folderOrZip, StreamingMount, "streaming assets");
}

// Opens the zip through PhysicsFS rather than from disk, so the streaming assets must be mounted
// before and may be a zip themselves.
bool AssetFileSystem::MountArchive(std::string_view streamingName, std::string_view mountName) {
    const auto source = VirtualPath(AssetRoot::StreamingAssets, streamingName);
    const auto target = VirtualPath(AssetRoot::Archives, mountName);
    if (!source || !target) return false;
    // A mount name is a single folder under /Archives, and CheckName alone would let "a/b"
    // through.
    if (mountName.find('/') != std::string_view::npos) {
        _log.Warning("archive mount name refused, it contains \"/\": \"" + std::string(mountName) + "\"");
        return false;
    }
    PHYSFS_File* file = IsFile(*source) ? PHYSFS_openRead(source->c_str()) : nullptr;
    if (!file) {
        _log.Error("cannot open the archive " + std::string(streamingName) + " in the streaming assets (" +
                   (IsFile(*source) ? ErrorText() : std::string("not found")) + ")");
        return false;
    }
    // PhysicsFS names a mounted handle by this text; it must be unique among mounts.
    const std::string handleName = *source + "#" + std::string(mountName);
    // On success PhysicsFS keeps the handle until the unmount; on failure it is still ours to
    // close.
    if (!PHYSFS_mountHandle(file, handleName.c_str(), target->c_str(), 1)) {
        _log.Error("cannot open the archive " + std::string(streamingName) + " (" + ErrorText() + ")");
        PHYSFS_close(file);
        return false;
    }
    // Keeps both names, split by a newline, because callers unmount by mount name but PhysicsFS by
    // handle name. Mounting "packs/a.zip" as "a" stores "a", a newline and
    // "/StreamingAssets/packs/a.zip#a".
    _archives.push_back(std::string(mountName) + '\n' + handleName);
    return true;
}

bool AssetFileSystem::MountArchiveFile(const std::filesystem::path& zip, std::string_view mountName) {
    const auto target = VirtualPath(AssetRoot::Archives, mountName);
    if (!target) return false;
    if (!Mount(zip, *target, "archive")) return false;
    // PhysicsFS knows this mount by its path on disk, so that path takes the place of the handle
    // name.
    _archives.push_back(std::string(mountName) + '\n' + zip.string());
    return true;
}

bool AssetFileSystem::UnmountArchive(std::string_view mountName) {
    // The newline belongs to the prefix so that "a" does not match the entry of "ab".
    const std::string prefix = std::string(mountName) + '\n';
    auto it = std::find_if(_archives.begin(), _archives.end(), [&](const std::string& a) { return a.starts_with(prefix); });
    if (it == _archives.end()) return false;
    const bool ok = PHYSFS_unmount(it->substr(prefix.size()).c_str()) != 0;
    _archives.erase(it);
    return ok;
}

bool AssetFileSystem::Exists(AssetRoot root, std::string_view path) const {
    const auto v = VirtualPath(root, path);
    return v && IsFile(*v);
}

// A missing file gives nothing quietly, while one that exists but cannot be opened or read in full
// also gets a log line.
std::optional<std::string> AssetFileSystem::ReadVirtual(const std::string& virtualPath) const {
    if (!IsFile(virtualPath)) return std::nullopt;
    PHYSFS_File* file = PHYSFS_openRead(virtualPath.c_str());
    if (!file) {
        _log.Error("cannot read the asset " + virtualPath + " (" + ErrorText() + ")");
        return std::nullopt;
    }
    std::string bytes;
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    bool ok = true;
    // A negative length means PhysicsFS cannot tell the size. The file is then read in pieces
    // until a read returns 0; a negative count is an error.
    if (length >= 0) {
        bytes.resize(static_cast<std::size_t>(length));
        ok = PHYSFS_readBytes(file, bytes.data(), static_cast<PHYSFS_uint64>(length)) == length;
    } else {
        char buffer[16384];
        PHYSFS_sint64 n = 0;
        while ((n = PHYSFS_readBytes(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        ok = n == 0;
    }
    if (!ok) _log.Error("cannot read the asset " + virtualPath + " (" + ErrorText() + ")");
    PHYSFS_close(file);
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<std::string> AssetFileSystem::ReadFile(AssetRoot root, std::string_view path) const {
    const auto v = VirtualPath(root, path);
    return v ? ReadVirtual(*v) : std::nullopt;
}

std::vector<std::string> AssetFileSystem::List(AssetRoot root, std::string_view folder, bool recursive) const {
    std::vector<std::string> out;
    const auto v = VirtualPath(root, folder, true);
    if (!v || !IsFolder(*v)) return out;
    // dir is the full virtual path and rel the part below the starting folder, which is what the
    // caller gets: listing "Art" gives "ui/a.png" for /Resources/Art/ui/a.png.
    std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& dir, const std::string& rel) {
        char** entries = PHYSFS_enumerateFiles(dir.c_str());
        if (!entries) return;
        for (char** e = entries; *e; ++e) {
            const std::string child = dir + "/" + *e;
            const std::string name = rel.empty() ? *e : rel + "/" + *e;
            if (IsFile(child))
                out.push_back(name);
            else if (recursive && IsFolder(child))
                walk(child, name);
        }
        PHYSFS_freeList(entries);
    };
    walk(*v, "");
    std::sort(out.begin(), out.end());
    return out;
}

// The order decides between files that differ just in extension: with x.txt and x.json both there,
// "x" as Text resolves to x.txt.
const std::vector<std::string_view>& AssetFileSystem::Extensions(AssetKind kind) {
    static const std::vector<std::string_view> text = {".txt", ".json", ".bytes", ".xml", ".csv", ".yaml", ".fnt", ".html", ".htm"};
    static const std::vector<std::string_view> image = {".png", ".jpg", ".jpeg", ".svg", ".bmp", ".tga", ".tif", ".tiff", ".psd"};
    static const std::vector<std::string_view> audio = {".wav", ".ogg"};
    switch (kind) {
    case AssetKind::Image: return image;
    case AssetKind::Audio: return audio;
    case AssetKind::Text: break;
    }
    return text;
}

// Extensions are appended, not swapped, so "x.json" as Text looks for "x.json.txt" first and does
// not match a plain x.json. The result has no mount point and can go to ReadFile with the same
// root.
std::optional<std::string> AssetFileSystem::Resolve(std::string_view name, AssetKind kind, AssetRoot root) const {
    const auto v = VirtualPath(root, name);
    if (!v) return std::nullopt;
    for (std::string_view ext : Extensions(kind))
        if (IsFile(*v + std::string(ext))) return std::string(name) + std::string(ext);
    return std::nullopt;
}

std::optional<std::string> AssetFileSystem::LoadText(std::string_view name, AssetRoot root) const {
    const auto file = Resolve(name, AssetKind::Text, root);
    return file ? ReadFile(root, *file) : std::nullopt;
}

// Shares the Text lookup, whose list includes .bytes, so a .txt or .json of the same name comes
// first.
std::optional<std::vector<std::byte>> AssetFileSystem::LoadBytes(std::string_view name, AssetRoot root) const {
    const auto text = LoadText(name, root);
    if (!text) return std::nullopt;
    std::vector<std::byte> bytes(text->size());
    std::memcpy(bytes.data(), text->data(), text->size());
    return bytes;
}

std::optional<DecodedImage> AssetFileSystem::LoadImage(std::string_view name, int width, int height, AssetRoot root) const {
    const auto file = Resolve(name, AssetKind::Image, root);
    if (!file) return std::nullopt;
    const auto bytes = ReadFile(root, *file);
    if (!bytes) return std::nullopt;
    // Resolve has appended an extension, so rfind finds a dot. The decoder uses the extension to
    // recognise SVG.
    const std::string_view ext = std::string_view(*file).substr(file->rfind('.'));
    return DecodedImage::Decode(std::as_bytes(std::span(bytes->data(), bytes->size())), *file, _log, ext, width, height);
}

std::shared_ptr<AudioClip> AssetFileSystem::LoadAudioClip(std::string_view name, AssetRoot root) const {
    const auto file = Resolve(name, AssetKind::Audio, root);
    if (!file) return nullptr;
    const auto bytes = ReadFile(root, *file);
    if (!bytes) return nullptr;
    const std::size_t slash = name.rfind('/');
    return AudioClip::Decode(std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)),
                             std::as_bytes(std::span(bytes->data(), bytes->size())), _log, *file);
}

std::optional<nlohmann::ordered_json> AssetFileSystem::LoadJson(std::string_view name, AssetRoot root) const {
    const auto file = Resolve(name, AssetKind::Text, root);
    if (!file) return std::nullopt;
    const auto text = ReadFile(root, *file);
    if (!text) return std::nullopt;
    return JsonReader::Parse(*text, *file, _log);
}

} // namespace engine
