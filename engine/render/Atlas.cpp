/*
 * Loads folders of SVG, PNG and JPEG pictures, packs them into texture pages at a chosen scale and
 * hands out sprites that point into those pages. Scales asked for through RequestScale are
 * gathered until ApplyRequestedScale settles on one and starts packing it on the workers.
 * PackSurfaces does the slow part on plain surfaces, away from the atlas's own state, and Adopt
 * turns the result into textures and sprites. GetSprite draws from whatever Current picks, which
 * may be an older packing while a new one is being made. A finished sheet given to UseSheet takes
 * the place of all packing.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/core/Prepared.h"
#include "engine/render/FileSource.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <sstream>

namespace engine {

// One loaded picture. Packing jobs and texture reloads share it by pointer, so its source stays
// alive for them even after the atlas is gone.
struct Atlas::Entry {
    std::string name;
    std::string path;
    bool svg = false;
    std::vector<std::uint8_t> bytes; // SVG source, rasterised again for each scale
    SurfacePtr pixels;               // decoded PNG / JPEG
    // Blitting from a surface writes its blit map: workers and reloads take turns.
    std::mutex pixelsInUse;
    Vector2 size{};
    SpriteBorder border{}; // main thread only
    bool unzoomed = false; // set before the first packing
};

// What PackSurfaces produces: surfaces and positions but no textures, so a worker can make it. A
// place names its picture by position in _entries, so that list must keep its order until Adopt
// has run.
struct Atlas::Packed {
    struct Place {
        std::size_t entry;
        int page, x, y, w, h;
        float scale; // the picture's own: the packing's, or the unzoomed one
    };
    std::vector<SurfacePtr> pages;
    std::vector<Place> places;
    int rasterised = 0;
};

// The pages and sprites of one scale. In _packings the one drawn last sits at the back and the one
// longest out of use at the front.
struct Atlas::Packing {
    float scale = 1;
    int unusedFrames = 0;
    std::vector<std::shared_ptr<Texture>> pages;
    std::unordered_map<std::string, Sprite> sprites;

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const auto& page : pages)
            bytes += page->ByteSize();
        return bytes;
    }
};

namespace {

constexpr int MaxPageSize = 4096;
// A page's pixels are held twice while it is uploaded (the packed page and the renderer's
// copy): pages of at most about four megabytes keep that moment's extra memory small.
constexpr long long MaxPagePixels = 1024 * 1024;
constexpr int Padding = 2; // the outer pixel of each sprite is repeated into this gap

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Expects 32-bit pixels on both sides and does not clip, so the caller must make sure the picture
// fits at x, y. Rows are copied one by one because the two surfaces may have different pitches.
void CopyInto(SDL_Surface& page, const SDL_Surface& src, int x, int y) {
    auto* dst = static_cast<std::uint8_t*>(page.pixels);
    const auto* from = static_cast<const std::uint8_t*>(src.pixels);
    for (int row = 0; row < src.h; ++row)
        std::memcpy(dst + (y + row) * page.pitch + x * 4, from + row * src.pitch,
                    static_cast<std::size_t>(src.w) * 4);
    // Repeat the edge pixels into the padding so bilinear filtering does not bleed.
    auto px = [&](int px, int py) -> std::uint32_t& {
        return *reinterpret_cast<std::uint32_t*>(dst + py * page.pitch + px * 4);
    };
    for (int row = y; row < y + src.h; ++row) {
        if (x > 0) px(x - 1, row) = px(x, row);
        if (x + src.w < page.w) px(x + src.w, row) = px(x + src.w - 1, row);
    }
    // The rows above and below are copied with the side columns just filled, which also fills the
    // corners, so this must come after the loop. A picture 10 wide at x = 2 copies the 12 pixels
    // from 1 to 12.
    const int x0 = std::max(0, x - 1);
    const int x1 = std::min(page.w, x + src.w + 1);
    if (y > 0) std::memcpy(&px(x0, y - 1), &px(x0, y), static_cast<std::size_t>(x1 - x0) * 4);
    if (y + src.h < page.h)
        std::memcpy(&px(x0, y + src.h), &px(x0, y + src.h - 1),
                    static_cast<std::size_t>(x1 - x0) * 4);
}

// Runs from 64 up to MaxPageSize: 10 gives 64, 741 gives 1024, and 5000 gives 4096, which is then
// less than was asked.
int NextPowerOfTwo(int v) {
    int p = 64;
    while (p < v && p < MaxPageSize)
        p *= 2;
    return p;
}

} // namespace

Atlas::Atlas(std::string folder, std::shared_ptr<const FileSource> files, Log& log)
    : Atlas(std::vector<std::string>{std::move(folder)}, std::move(files), log) {}

Atlas::Atlas(std::vector<std::string> folders, std::shared_ptr<const FileSource> files, Log& log)
    : _files(std::move(files)), _log(&log) {
    // Trailing slashes go first so that the atlas name is not empty: "art/fruit/" is named
    // "fruit". A lone "/" is kept.
    for (std::string& folder : folders)
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
    _folder = folders.empty() ? std::string() : folders.front();
    const std::size_t slash = _folder.find_last_of('/');
    _name = slash == std::string::npos ? _folder : _folder.substr(slash + 1);
    // The atlas then stays empty, and GetSprite returns null without packing.
    if (!_files) {
        _log->Error("atlas " + _name + " has no file source");
        return;
    }
    std::optional<std::vector<std::uint8_t>> borders;
    for (const std::string& folderName : folders) {
        AddFolder(folderName, borders);
    }
    // Borders wait until all folders are loaded, because the borders.txt found first may name
    // pictures from a later folder.
    ApplyBorders(borders);
}

// A file that cannot be used is skipped and the rest still load. Only the first borders.txt is
// read here; it is applied by ApplyBorders.
void Atlas::AddFolder(const std::string& folder,
                      std::optional<std::vector<std::uint8_t>>& borders) {
    const std::vector<std::string> names = _files->List(folder);
    if (names.empty()) _log->Error("atlas folder " + folder + " is missing or empty");
    for (const std::string& file : names) {
        const std::size_t dot = file.find_last_of('.');
        // Passes over names without an extension and names whose only dot comes first, such as
        // ".png", which would leave an empty sprite name.
        if (dot == std::string::npos || dot == 0) continue;
        const std::string ext = Lower(file.substr(dot + 1));
        const std::string path = folder + "/" + file;
        if (file == "borders.txt") {
            // The first borders.txt found counts.
            if (!borders) borders = _files->Read(path);
            continue;
        }
        if (ext != "svg" && ext != "png" && ext != "jpg" && ext != "jpeg") continue;
        auto entry = std::make_shared<Entry>();
        entry->name = file.substr(0, dot);
        entry->path = path;
        entry->svg = ext == "svg";
        std::optional<std::vector<std::uint8_t>> bytes = _files->Read(path);
        if (!bytes) {
            _log->Error("atlas " + _name + ": cannot read " + path);
            continue;
        }
        if (entry->svg) {
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()),
                                        bytes->size());
            std::optional<Vector2> size = Texture::SvgSize(text);
            if (!size) {
                _log->Error("atlas " + _name + ": " + path + " has no viewBox or size; skipped");
                continue;
            }
            if (auto damage = Texture::SvgDamage(text))
                _log->Warning("atlas " + _name + ": SVG " + path + " is not whole (" + *damage +
                              "); what could be read is shown");
            entry->size = *size;
            entry->bytes = std::move(*bytes);
        } else {
            entry->pixels = Texture::DecodeSurface(*bytes, path, *_log);
            if (!entry->pixels) continue;
            // Without blending, a scaled blit copies colour and alpha as they are instead of
            // mixing them with the empty target.
            SDL_SetSurfaceBlendMode(entry->pixels.get(), SDL_BLENDMODE_NONE);
            entry->size = {static_cast<float>(entry->pixels->w),
                           static_cast<float>(entry->pixels->h)};
        }
        // The name has no folder or extension, so "apple.svg" and "apple.png" clash, as do equal
        // names in two folders.
        if (_index.contains(entry->name)) {
            _log->Warning("atlas " + _name + ": two pictures named " + entry->name +
                          "; keeping the first");
            continue;
        }
        // The index holds the position the entry is about to take, so it has to be recorded before
        // the push.
        _index.emplace(entry->name, _entries.size());
        _entries.push_back(std::move(entry));
    }
}

// "panel 8 4 8 12" means left 8, bottom 4, right 8 and top 12. A bad line is logged and skipped,
// and the following lines still count.
void Atlas::ApplyBorders(const std::optional<std::vector<std::uint8_t>>& borders) {
    if (borders) {
        std::istringstream in(std::string(borders->begin(), borders->end()));
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name;
            SpriteBorder b;
            if (!(fields >> name >> b.left >> b.bottom >> b.right >> b.top) || b.left < 0 ||
                b.bottom < 0 || b.right < 0 || b.top < 0) {
                _log->Error("atlas " + _name + ": borders.txt line " + std::to_string(number) +
                            " is not 'name left bottom right top'");
                continue;
            }
            if (!HasSprite(name)) {
                _log->Warning("atlas " + _name + ": borders.txt names a missing sprite " + name);
                continue;
            }
            SetBorder(name, b);
        }
    }
}

// A job that is still running holds its own copies of the name and the entry pointers, so it does
// not reach back into the destroyed atlas.
Atlas::~Atlas() {
    if (_preparing) _preparing->Cancel();
}

std::vector<std::string> Atlas::GetSpriteNames() const {
    std::vector<std::string> names;
    for (const auto& e : _entries)
        names.push_back(e->name);
    std::sort(names.begin(), names.end());
    return names;
}

const Atlas::Entry* Atlas::FindEntry(std::string_view name) const {
    auto it = _index.find(std::string(name));
    return it == _index.end() ? nullptr : _entries[it->second].get();
}

bool Atlas::HasSprite(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

// Without a sheet this is the picture's source size, whatever scale is packed, and asking for it
// never starts a packing.
std::optional<Vector2> Atlas::GetSpriteSize(std::string_view name) const {
    const Entry* e = FindEntry(name);
    if (!e) return std::nullopt;
    if (_sheet)
        if (auto s = _sheet->sprites.find(e->name); s != _sheet->sprites.end())
            return s->second.GetSize();
    return e->size;
}

// All or nothing: if a picture of this atlas is missing from the sheet, the sorted missing names
// are returned and nothing changes. On success the packings are dropped, which ends the life of
// sprites GetSprite returned from them.
std::vector<std::string> Atlas::UseSheet(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    auto sheet = std::make_unique<Packing>();
    for (const std::shared_ptr<Sprite>& sprite : sprites) {
        if (!sprite || !sprite->GetTextureShared()) continue;
        const Entry* entry = FindEntry(sprite->GetName());
        // A border set on this atlas's own picture wins over the one the sheet's sprite carries.
        // Of two sprites with the same name the first is kept.
        sheet->sprites.emplace(sprite->GetName(),
                               Sprite(sprite->GetTextureShared(), sprite->GetRect(),
                                      sprite->GetName(), sprite->GetPivot(),
                                      entry ? entry->border : sprite->GetBorder()));
        if (std::find(sheet->pages.begin(), sheet->pages.end(), sprite->GetTextureShared()) ==
            sheet->pages.end())
            sheet->pages.push_back(sprite->GetTextureShared());
    }
    std::vector<std::string> missing;
    for (const auto& entry : _entries)
        if (!sheet->sprites.contains(entry->name)) missing.push_back(entry->name);
    std::sort(missing.begin(), missing.end());
    if (!missing.empty()) return missing;
    _sheet = std::move(sheet);
    _packings.clear();
    ++_generation;
    return {};
}

// Sprites hold their own copy of the border, so the ones already made are changed along with the
// entry. Later packings take it from the entry in Adopt.
void Atlas::SetBorder(std::string_view name, SpriteBorder border) {
    auto it = _index.find(std::string(name));
    if (it == _index.end()) return;
    _entries[it->second]->border = border;
    if (_sheet)
        if (auto s = _sheet->sprites.find(it->first); s != _sheet->sprites.end())
            s->second.SetBorder(border);
    for (auto& p : _packings)
        if (auto s = p->sprites.find(it->first); s != p->sprites.end()) s->second.SetBorder(border);
}

// An included zoom of 1 makes UnzoomedScale return the same scale, so unzoomed pictures are packed
// like the others.
void Atlas::SetScale(float scale) { SetPackScale(scale, 1); }

// PackSurfaces reads the mark, possibly on a worker, so set it before a packing starts. Packings
// already made are not done again.
void Atlas::SetUnzoomed(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto it = _index.find(name);
        if (it == _index.end()) {
            _log->Warning("atlas " + _name + " has no picture " + name + " to keep unzoomed");
            continue;
        }
        _entries[it->second]->unzoomed = true;
    }
}

// Scales are rounded here before they are stored, which is what lets packings be matched by exact
// equality. The zoom is remembered even when the rounded scale stays the same.
void Atlas::SetPackScale(float scale, float includedZoom) {
    const float q = Texture::QuantiseScale(scale);
    _scaleZoom = includedZoom;
    if (q == _scale) return;
    _scale = q;
    ++_generation;
}

// The largest request since the last ChooseScale wins: after 1 and 2.5, the atlas is packed for
// 2.5. Zero, negative, infinite and NaN scales are ignored.
void Atlas::RequestScale(float scale) {
    if (scale > 0 && std::isfinite(scale)) _requested = std::max(_requested, scale);
}

// The scale must be chosen first, because PrepareAhead starts packing for whatever _scale then is.
void Atlas::ApplyRequestedScale() {
    ChooseScale();
    PrepareAhead();
}

// Turns the gathered requests into _scale. Once something is packed, a new scale must be wanted
// for SettleFrames calls in a row before it is taken, so an animated size does not start a packing
// at each step.
void Atlas::ChooseScale() {
    // A packing made ahead is taken as soon as it is ready, so there is one to draw from.
    if (_preparing && _preparing->Ready() && !HasPackingAt(_preparingScale)) KeepPrepared();
    if (_sheet) _requested = 0; // a sheet has one scale
    // Nothing was asked for since the last call: the scale, the packings and the settling count
    // all stay as they are.
    if (_requested <= 0) return;
    const float want = Texture::QuantiseScale(_requested);
    _requested = 0;
    // Once a frame while drawn: earlier packings nobody has wanted for a while are let go,
    // but not the one still drawn while the current scale is being packed.
    const bool currentPacked = HasPackingAt(_scale);
    std::erase_if(_packings, [&](const auto& p) {
        if (!currentPacked) return false;
        if (p->scale == _scale) {
            p->unusedFrames = 0;
            return false;
        }
        // A packing larger than KeptPreviousBytes goes at once; a smaller one gets
        // UnusedPackingFrames calls in which it may be wanted again. Being current sets its count
        // back to zero.
        return p->Bytes() > KeptPreviousBytes || ++p->unusedFrames > UnusedPackingFrames;
    });
    if (_holds > 0 && _zoom > 1) {
        // Held with a zoom: packed once at the first asked scale times the zoom, then only
        // ever up, so the zoom and its way back scale quads instead of packing again. A scale
        // asked for that the packing already covers (a zoomed item asks for its zoomed scale)
        // is drawn from it: zoomed again, it packed a little larger with every pick-up.
        const float held = Texture::QuantiseScale(want * _zoom);
        // Before the first packing there is nothing to settle against. With a job under way, only
        // a larger scale replaces it, so smaller requests do not throw its work away.
        if (_packings.empty()) {
            if (!_preparing || held > _preparingScale) SetPackScale(held, _zoom);
            return;
        }
        if (want <= _scale) {
            _pendingFrames = 0;
            return;
        }
        // Counts calls that want the same held scale. Another value starts again at 1, and a scale
        // the packing covers resets the count above.
        if (held == _pendingScale) {
            ++_pendingFrames;
        } else {
            _pendingScale = held;
            _pendingFrames = 1;
        }
        if (_pendingFrames >= SettleFrames) {
            SetPackScale(held, _zoom);
            _pendingFrames = 0;
        }
        return;
    }
    if (want == _scale) {
        _pendingFrames = 0;
        return;
    }
    // A little smaller is drawn from the packing there is: a scale swaying back and forth
    // (a bobbing character) would otherwise pack again with every swing.
    if (DrawnFromLarger(want, _scale) && currentPacked && !_workers.expired()) {
        _pendingFrames = 0;
        return;
    }
    if (_packings.empty()) { // nothing drawn yet: take it at once
        SetScale(want);
        return;
    }
    if (want == _pendingScale) {
        ++_pendingFrames;
    } else {
        _pendingScale = want;
        _pendingFrames = 1;
    }
    if (_pendingFrames >= SettleFrames) {
        SetScale(want);
        _pendingFrames = 0;
    }
}

// Picks what to draw from: the sheet, the packing at _scale, or the newest other one while a job
// runs. With no packing at all it must produce one before returning. The result sits at the back
// of _packings, except for a sheet.
Atlas::Packing& Atlas::Current() {
    if (_sheet) return *_sheet;
    auto it = std::find_if(_packings.begin(), _packings.end(),
                           [&](const auto& p) { return p->scale == _scale; });
    if (it == _packings.end()) {
        // With workers a new scale is packed there, and the packing there is stays drawn
        // (its quads scaled) until the new one is ready: no frame waits for it.
        if (!_packings.empty() && !_workers.expired() &&
            !(_preparing && _preparingScale == _scale && _preparing->Ready())) {
            StartPreparing(_scale);
            return *_packings.back();
        }
        // Reached when the job is done, or when there is nothing older to draw and its result is
        // needed now. A job for another scale is no use here, so it is cancelled and the packing
        // is made on this thread.
        if (_preparing && _preparingScale == _scale) {
            KeepPrepared();
        } else {
            if (_preparing) _preparing->Cancel();
            _preparing.reset();
            Keep(Pack(_scale));
        }
        return *_packings.back();
    }
    // Moves the packing in use to the back and keeps the order of the rest: A B C with A wanted
    // becomes B C A. Keep drops from the front, so the one longest out of use goes first.
    if (it != _packings.end() - 1) std::rotate(it, it + 1, _packings.end());
    return *_packings.back();
}

// Runs on workers as well as in texture reloads, and returns null on failure. The size is worked
// out with PixelLength just as in PackSurfaces, so the picture fills exactly the place reserved
// for it.
SurfacePtr Atlas::Rasterise(const Entry& entry, float scale, Log& log) {
    if (entry.svg) return Texture::RasteriseSvgSurface(entry.bytes, scale, entry.path, log);
    if (!entry.pixels) return nullptr;
    const int w = Texture::PixelLength(entry.size.x, scale), h = Texture::PixelLength(entry.size.y, scale);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        std::lock_guard lock(const_cast<Entry&>(entry).pixelsInUse);
        SDL_BlitScaled(entry.pixels.get(), nullptr, surface.get(), nullptr);
    }
    return surface;
}

std::unique_ptr<Atlas::Packing> Atlas::Pack(float scale) {
    return Adopt(PackSurfaces(_entries, scale, UnzoomedScale(scale), _name, *_log), scale);
}

// Takes the zoom back out of a scale that includes it: 3 with a zoom of 1.5 gives 2, then rounded
// like any other scale.
float Atlas::UnzoomedScale(float scale) const {
    return _scaleZoom > 1 ? Texture::QuantiseScale(scale / _scaleZoom) : scale;
}

// Gets everything it needs as arguments and touches no atlas members, so it can run on a worker
// while the atlas is in use.
Atlas::Packed Atlas::PackSurfaces(const std::vector<std::shared_ptr<Entry>>& entries, float scale,
                                  float unzoomedScale, const std::string& name, Log& log) {
    Packed packed;
    struct Item {
        std::size_t entry;
        float scale = 1;
        int w = 0, h = 0;
        int page = 0, x = 0, y = 0;
    };
    // Placed by the sizes the pictures will have, then rasterised one at a time straight into
    // their page: the pictures are never all held beside the page they go to.
    std::vector<Item> items;
    items.reserve(entries.size());
    long long area = 0;
    int widest = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = *entries[i];
        if (!entry.svg && !entry.pixels) continue;
        Item item{i};
        item.scale = entry.unzoomed ? unzoomedScale : scale;
        item.w = Texture::PixelLength(entry.size.x, item.scale);
        item.h = Texture::PixelLength(entry.size.y, item.scale);
        area += static_cast<long long>(item.w + Padding) * (item.h + Padding);
        widest = std::max(widest, item.w + Padding);
        items.push_back(item);
    }
    // Shelf packing, tallest first.
    std::sort(items.begin(), items.end(), [&entries](const Item& a, const Item& b) {
        return a.h != b.h ? a.h > b.h : entries[a.entry]->name < entries[b.entry]->name;
    });
    // A tenth is added for gaps the shelves leave. An area of 500000 becomes 550000, whose root of
    // about 741 gives a page 1024 wide and up to 1024 high. If the widest picture needs 1500, the
    // page is 2048 wide and 512 high.
    const double pagePixels = std::min(static_cast<double>(area) * 1.1, static_cast<double>(MaxPagePixels));
    const int pageWidth = std::min(
        MaxPageSize, std::max(NextPowerOfTwo(widest), NextPowerOfTwo(static_cast<int>(std::sqrt(pagePixels)))));
    // A wide picture makes a wide page and a lower one; a picture taller than that has a page
    // of its own.
    const int pageHeight = static_cast<int>(std::clamp<long long>(MaxPagePixels / pageWidth, 1, MaxPageSize));
    std::vector<int> pageHeights{0};
    int x = Padding, y = Padding, shelf = 0;
    for (Item& item : items) {
        const int w = item.w, h = item.h;
        // Opens a new shelf when the picture would pass the right edge: at width 1024, one 130
        // wide at x = 900 would need 1032. At the start of a shelf it is placed regardless, since
        // a new shelf would give it no more room.
        if (x + w + Padding > pageWidth && x > Padding) {
            x = Padding;
            y += shelf + Padding;
            shelf = 0;
        }
        // The same rule for height: a picture on the first shelf stays even if it is too tall, and
        // the page grows to hold it. Otherwise a new page is opened, and earlier pages are not
        // filled up later.
        if (y + h + Padding > pageHeight && y > Padding) {
            pageHeights.push_back(0);
            x = Padding;
            y = Padding;
            shelf = 0;
        }
        item.page = static_cast<int>(pageHeights.size()) - 1;
        item.x = x;
        item.y = y;
        x += w + Padding;
        shelf = std::max(shelf, h);
        pageHeights.back() = std::max(pageHeights.back(), y + h + Padding);
    }
    // Pages are cut to the width and height really used, and are at least 1 x 1 even without
    // pictures. If one cannot be allocated, the whole packing is given up and an empty result is
    // returned.
    for (std::size_t i = 0; i < pageHeights.size(); ++i) {
        int width = 0;
        for (const Item& item : items)
            if (item.page == static_cast<int>(i)) width = std::max(width, item.x + item.w + Padding);
        SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(
            0, std::max(width, 1), std::max(pageHeights[i], 1), 32, SDL_PIXELFORMAT_ARGB8888));
        if (!page) {
            log.Error("atlas " + name + ": cannot allocate a page");
            return Packed{};
        }
        SDL_FillRect(page.get(), nullptr, 0);
        packed.pages.push_back(std::move(page));
    }
    // The size check matters because CopyInto does not clip: a picture of another size would write
    // over its neighbours or past the page. SVGs are counted as rasterised even when they fail.
    for (const Item& item : items) {
        const SurfacePtr surface = Rasterise(*entries[item.entry], item.scale, log);
        if (entries[item.entry]->svg) ++packed.rasterised;
        // A picture that fails leaves its place empty and gets no sprite (it was logged).
        if (!surface || surface->w != item.w || surface->h != item.h) continue;
        CopyInto(*packed.pages[static_cast<std::size_t>(item.page)], *surface, item.x, item.y);
        packed.places.push_back({item.entry, item.page, item.x, item.y, item.w, item.h, item.scale});
    }
    return packed;
}

// The half that belongs on the main thread, as it reads the entries' borders. Places are resolved
// through _entries, the same list the packing was made from.
std::unique_ptr<Atlas::Packing> Atlas::Adopt(Packed packed, float scale) {
    auto packing = std::make_unique<Packing>();
    packing->scale = scale;
    _rasterisations += packed.rasterised;
    for (std::size_t i = 0; i < packed.pages.size(); ++i) {
        auto texture = std::make_shared<Texture>(std::move(packed.pages[i]),
                                                 _name + "#" + std::to_string(i), scale);
        // Once uploaded the page's surface is freed; a new renderer gets it drawn again.
        struct Placed {
            // Owning the entry lets a texture that outlives the atlas still be redrawn. The log is
            // held as a plain pointer, so it has to outlive the textures.
            std::shared_ptr<const Entry> entry;
            int x, y;
            float scale;
        };
        std::vector<Placed> placed;
        for (const Packed::Place& p : packed.places)
            if (p.page == static_cast<int>(i)) placed.push_back({_entries[p.entry], p.x, p.y, p.scale});
        // Draws the same pictures at the same places and scales into a page of the same size, so
        // the sprites' rectangles still fit after a reload. A picture that fails leaves its place
        // transparent.
        texture->SetReload([placed = std::move(placed), width = texture->Width(),
                            height = texture->Height(), log = _log]() -> SurfacePtr {
            SurfacePtr page(
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!page) return nullptr;
            SDL_FillRect(page.get(), nullptr, 0);
            for (const Placed& p : placed)
                if (SurfacePtr s = Rasterise(*p.entry, p.scale, *log)) CopyInto(*page, *s, p.x, p.y);
            return page;
        });
        packing->pages.push_back(std::move(texture));
    }
    // The sprite gets the picture's own scale, which differs from the packing's for an unzoomed
    // one. Its pivot is the centre.
    for (const Packed::Place& p : packed.places) {
        const Entry& entry = *_entries[p.entry];
        const Rect rect{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
                        static_cast<float>(p.h)};
        packing->sprites.emplace(entry.name,
                                 Sprite(packing->pages[static_cast<std::size_t>(p.page)], rect,
                                        entry.name, {0.5f, 0.5f}, entry.border, p.scale));
    }
    return packing;
}

// At most one job is kept: one for the same scale is left to run, and one for another scale is
// cancelled and replaced. The unzoomed scale is worked out before the start, because it reads
// _scaleZoom, which may change while the job runs.
void Atlas::StartPreparing(float scale) {
    if (_preparing && _preparingScale == scale) return;
    if (_preparing) _preparing->Cancel();
    std::shared_ptr<WorkerPool> workers = _workers.lock();
    _preparingScale = scale;
    _preparing = Prepared<Packed>::Start(
        [entries = _entries, scale, unzoomed = UnzoomedScale(scale), name = _name](Log& log) {
            return PackSurfaces(entries, scale, unzoomed, name, log);
        },
        workers.get());
}

// Adds at the back and, beyond KeptScales, drops the front one, which ends the life of its
// sprites. _packedOnce outlasts the packings so that Hold can tell the atlas has been drawn
// before.
void Atlas::Keep(std::unique_ptr<Packing> packing) {
    _packings.push_back(std::move(packing));
    _packedOnce = true;
    if (_packings.size() > KeptScales) _packings.erase(_packings.begin());
}

// Needs a job to exist. The result is moved out of it, so the job is spent and must be reset
// before another is started.
void Atlas::KeepPrepared() {
    Keep(Adopt(std::move(_preparing->Get(*_log)), _preparingScale));
    _preparing.reset();
}

bool Atlas::HasPackingAt(float scale) const {
    return std::any_of(_packings.begin(), _packings.end(),
                       [&](const auto& p) { return p->scale == scale; });
}

// Starts the job before a sprite is asked for. Without workers nothing happens here and Current
// packs when it has to.
void Atlas::PrepareAhead() {
    if (_sheet || _entries.empty() || HasPackingAt(_scale) || _workers.expired()) return;
    StartPreparing(_scale);
}

// Gives a head start when the scale is known before anything is drawn; once there is a packing, a
// sheet or a job, it does nothing. With a zoom of 1.5, a scale of 2 is packed at 3. The negated
// test also turns away NaN.
void Atlas::PrepareAt(float scale) {
    if (_sheet || _entries.empty() || HasPacking() || _preparing || _workers.expired() ||
        !(scale > 0) || !std::isfinite(scale))
        return;
    SetPackScale(scale * _zoom, _zoom);
    StartPreparing(_scale);
}

bool Atlas::HasPacking() const {
    return _sheet || !_packings.empty();
}

bool Atlas::IsPreparing() const {
    return _preparing && !_preparing->Ready();
}

// Counts the packings alone: neither a sheet's pages nor a job's unfinished surfaces are included.
std::size_t Atlas::LiveBytes() const {
    std::size_t bytes = 0;
    for (const auto& p : _packings)
        bytes += p->Bytes();
    return bytes;
}

// Holds are counted, and only the first one can start a job. An atlas never packed waits, since no
// drawing has yet shown which scale is wanted.
void Atlas::Hold() {
    if (_holds++ > 0 || _entries.empty()) return;
    // Drawn before: the pictures are wanted again at that scale, so start on them now.
    if (_packedOnce && _packings.empty()) StartPreparing(_scale);
}

// The last release cancels the job and frees all packings, so sprites from them must not be used
// afterwards. A release without a hold is ignored, and a sheet stays in place.
void Atlas::Release() {
    if (_holds == 0 || --_holds > 0) return;
    if (_preparing) _preparing->Cancel();
    _preparing.reset();
    if (!_packings.empty()) {
        _packings.clear();
        ++_generation;
    }
}

// The pointer leads into a packing and lasts only as long as that packing, so ask again instead of
// storing it. A missing name returns null each time but is logged once.
const Sprite* Atlas::GetSprite(std::string_view name) {
    if (_entries.empty()) return nullptr;
    Packing& p = Current();
    auto it = p.sprites.find(std::string(name));
    if (it != p.sprites.end()) return &it->second;
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), name) ==
        _reportedMissing.end()) {
        _reportedMissing.emplace_back(name);
        _log->Error("atlas " + _name + " has no sprite named " + std::string(name));
    }
    return nullptr;
}

// Goes through Current like GetSprite, so merely counting the pages can pack them or start a job.
int Atlas::PageCount() {
    return static_cast<int>(GetPages().size());
}

const std::vector<std::shared_ptr<Texture>>& Atlas::GetPages() {
    if (_entries.empty()) return _noPages;
    return Current().pages;
}

} // namespace engine
