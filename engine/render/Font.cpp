/*
 * Turns strings into white ARGB textures through SDL_ttf and keeps them for reuse. A request
 * becomes a key of its settings and text; on a miss the one open face is resized, the text
 * rendered, and the texture stored with a rising use number that later decides what is dropped.
 * The constructor starts SDL_ttf and tries the face once, and RenderText gives null for everything
 * if that trial failed.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace engine {

namespace {
// Sizes are clamped to this range, not refused: 2 renders as 4, and 1000 as 512.
constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 512;
} // namespace

void Font::FaceCloser::operator()(_TTF_Font* face) const noexcept {
    TTF_CloseFont(face);
}

Font::Font(std::string path, Log& log) : _path(std::move(path)), _log(&log) {
    if (TTF_Init() != 0) {
        _log->Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    _ttfReady = true;
    // Opening at 32 pixels only proves that the file is a usable font; the face stays open and
    // later calls resize it.
    _valid = Face(32) != nullptr;
}

Font::~Font() {
    _texts.clear();
    // The face must close while SDL_ttf still runs. Left to the member's own destructor, it would
    // close after TTF_Quit. TTF_Init counts its calls, so this quit undoes only this font's start.
    _face.reset();
    if (_ttfReady) TTF_Quit();
}

std::shared_ptr<Font> Font::Open(const std::string& path, Log& log) {
    auto font = std::make_shared<Font>(path, log);
    if (!font->IsValid()) return nullptr;
    return font;
}

std::string Font::FindDefaultPath() {
    // Order is preference: the first existing file wins.
    static constexpr std::array<const char*, 6> candidates = {
        "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
        "/usr/share/fonts/truetype/andika/Andika-R.ttf",
        "/usr/local/share/fonts/Andika-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    for (const char* c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c;
    return {};
}

std::shared_ptr<Font> Font::OpenDefault(Log& log) {
    const std::string path = FindDefaultPath();
    if (path.empty()) {
        log.Error("no font found (install fonts-sil-andika); labels stay empty");
        return nullptr;
    }
    // Leaving out the first letter matches both "andika" and "Andika".
    if (path.find("ndika") == std::string::npos)
        log.Warning("Andika is not installed (fonts-sil-andika); labels use " + path);
    else
        log.Info("font: " + path);
    return Open(path, log);
}

// Hands out the shared face, still owned by the Font, set to the clamped size. A later call with
// another size changes that same face, so use the pointer before asking again.
_TTF_Font* Font::Face(int pixelSize) {
    if (!_ttfReady) return nullptr;
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    if (!_face) {
        _face.reset(TTF_OpenFont(_path.c_str(), pixelSize));
        if (!_face) {
            _log->Error("cannot open the font " + _path + ": " + TTF_GetError());
            return nullptr;
        }
        _faceSize = pixelSize;
    }
    if (_faceSize != pixelSize) {
        // On failure _faceSize keeps its old value, so the next request tries the resize again.
        if (TTF_SetFontSize(_face.get(), pixelSize) != 0) return nullptr;
        _faceSize = pixelSize;
    }
    return _face.get();
}

int Font::LineHeight(int pixelSize) {
    _TTF_Font* face = Face(pixelSize);
    return face ? TTF_FontLineSkip(face) : 0;
}

std::shared_ptr<Texture> Font::RenderText(std::string_view text, int pixelSize, int wrapWidth,
                                          TextAlignment alignment) {
    if (text.empty() || !_valid) return nullptr;
    // Clamping comes before the key is built, so sizes 2 and 4 share one entry, as do wrap widths
    // -5 and 0.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key;
    key.reserve(text.size() + 24);
    // The text goes last, so slashes inside it cannot be confused with the separators: "a/b" at
    // size 24 and wrap 200 gives "24/200/", the alignment digit, then "/a/b".
    key += std::to_string(pixelSize);
    key += '/';
    key += std::to_string(wrapWidth);
    key += '/';
    key += static_cast<char>('0' + static_cast<int>(alignment));
    key += '/';
    key += text;
    if (auto it = _texts.find(key); it != _texts.end()) {
        it->second.lastUse = ++_uses;
        return it->second.texture;
    }
    _TTF_Font* face = Face(pixelSize);
    if (!face) return nullptr;
    const std::string str(text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* raw = nullptr;
    // The plain call draws a single line, so text with a line break needs the wrapped one even at
    // width 0, where it breaks only at the line breaks.
    if (wrapWidth > 0 || str.find('\n') != std::string::npos) {
        // Alignment is a setting of the shared face, so it is set before each wrapped rendering;
        // an earlier text may have left another one.
        TTF_SetFontWrappedAlign(face, alignment == TextAlignment::Left ? TTF_WRAPPED_ALIGN_LEFT
                                      : alignment == TextAlignment::Right
                                          ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
        raw = TTF_RenderUTF8_Blended_Wrapped(face, str.c_str(), white,
                                             static_cast<Uint32>(wrapWidth));
    } else {
        raw = TTF_RenderUTF8_Blended(face, str.c_str(), white);
    }
    if (!raw) {
        _log->Error("cannot render the text \"" + str + "\": " + TTF_GetError());
        return nullptr;
    }
    SurfacePtr surface(raw);
    // The conversion reads the old surface before reset frees it. If it fails, the pointer becomes
    // null and the check below ends the call.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(surface), str);
    // The renderer keeps the pixels once uploaded; a new renderer gets them rendered again.
    texture->SetReload([path = _path, str, pixelSize, wrapWidth, alignment]() -> SurfacePtr {
        // Opens a face of its own from copied values, so a reload leaves the shared face and its
        // recorded size alone.
        std::unique_ptr<_TTF_Font, FaceCloser> face(TTF_OpenFont(path.c_str(), pixelSize));
        if (!face) return nullptr;
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* again = nullptr;
        if (wrapWidth > 0 || str.find('\n') != std::string::npos) {
            TTF_SetFontWrappedAlign(face.get(), alignment == TextAlignment::Left
                                                    ? TTF_WRAPPED_ALIGN_LEFT
                                                : alignment == TextAlignment::Right
                                                    ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER);
            again = TTF_RenderUTF8_Blended_Wrapped(face.get(), str.c_str(), white,
                                                   static_cast<Uint32>(wrapWidth));
        } else {
            again = TTF_RenderUTF8_Blended(face.get(), str.c_str(), white);
        }
        SurfacePtr result(again);
        if (result && result->format->format != SDL_PIXELFORMAT_ARGB8888)
            result.reset(SDL_ConvertSurfaceFormat(result.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return result;
    });
    // Trim subtracts the same ByteSize when it drops an entry, so the total stays right only if a
    // texture's size does not change while cached.
    _cachedBytes += texture->ByteSize();
    _texts.emplace(std::move(key), CachedText{texture, ++_uses});
    Trim();
    return texture;
}

// Does nothing until one bound is passed, then drops the oldest entries until both counts are low
// enough: 513 small texts shrink to 384, and more than 4 MiB shrinks to 3 MiB or less. The newest
// text goes last, but a single huge one can be dropped too; the caller's pointer still keeps it
// alive.
void Font::Trim() {
    if (_texts.size() <= MaxCachedTexts && _cachedBytes <= MaxCachedBytes) return;
    // Keys are copied because erasing an entry destroys the map's own string. Use numbers are
    // unique, so they alone decide the order.
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    byAge.reserve(_texts.size());
    for (const auto& [k, v] : _texts)
        byAge.emplace_back(v.lastUse, k);
    std::sort(byAge.begin(), byAge.end());
    // Down to three quarters of the bounds, so a full cache does not trim at every new text.
    for (const auto& [use, k] : byAge) {
        if (_texts.size() <= MaxCachedTexts * 3 / 4 && _cachedBytes <= MaxCachedBytes * 3 / 4)
            break;
        const auto it = _texts.find(k);
        _cachedBytes -= it->second.texture->ByteSize();
        _texts.erase(it);
    }
}

} // namespace engine
