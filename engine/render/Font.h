#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/TextAlignment.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

class Log;
class Texture;

// A TrueType face through SDL_ttf, opened once and resized to each pixel size it is asked for.
// Text is rendered white (labels tint it with vertex colour) into textures cached by text,
// size, wrap width and alignment; a text's surface is freed once uploaded (it is rendered
// again for a new renderer), and the cache is bounded by the pixel bytes it holds.
class Font {
public:
    Font(std::string path, Log& log);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (with a log line) when the file cannot be opened as a font.
    static std::shared_ptr<Font> Open(const std::string& path, Log& log);
    // Andika, found in the usual font folders; falls back to another installed face, saying so.
    static std::shared_ptr<Font> OpenDefault(Log& log);
    // Where the default face is, or empty when none of the candidates exists.
    static std::string FindDefaultPath();

    const std::string& GetPath() const { return _path; }
    bool IsValid() const { return _valid; }

    // wrapWidth in pixels; 0 keeps every line whole. Null for empty text or a failure.
    std::shared_ptr<Texture> RenderText(std::string_view text, int pixelSize, int wrapWidth,
                                        TextAlignment alignment);
    int LineHeight(int pixelSize);

    // Cached text textures beyond this count or these bytes are dropped, least recently used
    // first (a texture a label still holds stays alive with the label).
    static constexpr std::size_t MaxCachedTexts = 512;
    static constexpr std::size_t MaxCachedBytes = 4u << 20;
    std::size_t CachedTextCount() const { return _texts.size(); }
    std::size_t CachedTextBytes() const { return _cachedBytes; }
    // Faces open now (one, resized as needed).
    std::size_t FaceCount() const { return _face ? 1 : 0; }

private:
    struct FaceCloser {
        void operator()(_TTF_Font* face) const noexcept;
    };
    _TTF_Font* Face(int pixelSize);

    struct CachedText {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUse = 0;
    };

    std::string _path;
    Log* _log;
    bool _valid = false;
    bool _ttfReady = false;
    std::unique_ptr<_TTF_Font, FaceCloser> _face;
    int _faceSize = 0;
    std::unordered_map<std::string, CachedText> _texts;
    std::size_t _cachedBytes = 0;
    std::uint64_t _uses = 0;
    void Trim();
};

} // namespace engine
