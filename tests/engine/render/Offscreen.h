/*
 * Gives tests a complete engine frame in memory. A test puts SVG text from the helpers into a
 * MemoryFileSource, builds objects in Offscreen's scene, calls Step to advance and draw it, and
 * compares what Pixel or At returns by means of Near. Pixel counts rows from the top, while At and
 * Screen take world points with y up, so the choice of function matters. Offscreen owns the
 * surface, the SDL renderer and the engine renderer, and takes them down in the reverse order.
 */
#pragma once

// A scene drawn by SDL's software renderer into a surface, with pixels read back, and an
// in-memory file source for test pictures. Shared by the render and toolkit tests.

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/FileSource.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// Channels run from 0 to 255 but are ints, so that subtracting two of them can go below zero.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class MemoryFileSource final : public FileSource {
public:
    // Stores the bytes without a closing zero. Adding a path a second time replaces its contents.
    void Add(std::string path, std::string text) {
        _files[std::move(path)] = std::vector<std::uint8_t>(text.begin(), text.end());
    }
    void Add(std::string path, std::vector<std::uint8_t> bytes) {
        _files[std::move(path)] = std::move(bytes);
    }
    // Lists the files directly in the folder, without its name, in the map's sorted order. For
    // "ui", the path ui/wide.svg gives wide.svg, while ui/a/b.svg and ui2/x.svg are left out. An
    // unknown folder gives an empty list.
    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : _files)
            if (path.rfind(folder + "/", 0) == 0 &&
                path.find('/', folder.size() + 1) == std::string::npos)
                names.push_back(path.substr(folder.size() + 1));
        return names;
    }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override {
        auto it = _files.find(path);
        if (it == _files.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> _files;
};

// An SVG of one solid rectangle over its whole viewBox.
inline std::string SolidSvg(int width, int height, const char* fill) {
    // snprintf cuts the text instead of overrunning, so a longer template needs a larger buffer or
    // the SVG loses its end.
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\"><rect x=\"0\" "
                  "y=\"0\" width=\"%d\" "
                  "height=\"%d\" fill=\"%s\"/></svg>",
                  width, height, width, height, fill);
    return buf;
}

// Left half one colour, right half another.
inline std::string SplitSvg(int width, int height, const char* left, const char* right) {
    // An odd width gives the extra unit to the right half: 5 splits into 2 and 3.
    char buf[384];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\"><rect x=\"0\" "
                  "y=\"0\" width=\"%d\" "
                  "height=\"%d\" fill=\"%s\"/><rect x=\"%d\" y=\"0\" width=\"%d\" height=\"%d\" "
                  "fill=\"%s\"/></svg>",
                  width, height, width / 2, height, left, width / 2, width - width / 2, height,
                  right);
    return buf;
}

// A frame of `border` units of one colour around a middle of another.
inline std::string FramedSvg(int size, int border, const char* edge, const char* middle) {
    // The edge colour fills the whole square and the middle is painted over it: size 20 with
    // border 4 leaves a middle of 12 at (4, 4). The border must be less than half the size.
    char buf[384];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\"><rect x=\"0\" "
                  "y=\"0\" width=\"%d\" "
                  "height=\"%d\" fill=\"%s\"/><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" "
                  "fill=\"%s\"/></svg>",
                  size, size, size, size, edge, border, border, size - 2 * border,
                  size - 2 * border, middle);
    return buf;
}

class Offscreen {
public:
    explicit Offscreen(int width = 200, int height = 200) : scene(log, clock) {
        log.SetEcho(false);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        _sdl = SDL_CreateSoftwareRenderer(_surface);
        // The screen is as large as the surface, so one world unit is one pixel, which At and
        // Screen rely on.
        scene.GetScreen().SetSize(width, height);
        renderer = std::make_unique<Renderer>(scene, _sdl, _surface);
    }
    ~Offscreen() {
        // Textures still held by the scene forget their handles once the Renderer is gone.
        renderer.reset();
        // The SDL renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    void Step(std::span<const InputEvent> events = {}) {
        scene.Step(1.0 / 60, events);
        // SDL may hold drawing commands back until the frame is presented; without this the
        // surface could still show the previous frame.
        SDL_RenderPresent(_sdl);
    }
    void Step(std::initializer_list<InputEvent> events) {
        // The braced list is copied into a vector because a span cannot be made from it directly.
        std::vector<InputEvent> list(events);
        Step(std::span<const InputEvent>(list));
    }
    // SDL pixel coordinates: origin top-left, y down.
    Rgba Pixel(int x, int y) const {
        // The point must lie on the surface, as nothing checks it. The value is ARGB: 0xff2080c0
        // gives r 32, g 128, b 192, a 255.
        const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255), static_cast<int>(p >> 24)};
    }
    // World coordinates (origin at the centre, y up).
    Rgba At(float x, float y) const {
        // The extra 1 is there because a row is named by its top edge: on a 200 x 200 surface,
        // world (0, 0) is pixel (100, 99), the row that spans y from 0 to 1.
        return Pixel(static_cast<int>(x + static_cast<float>(_surface->w) / 2),
                     static_cast<int>(static_cast<float>(_surface->h) / 2 - y - 1));
    }
    // A screen point (origin lower-left, y up) for a world point.
    Vector2 Screen(float x, float y) const {
        return {x + static_cast<float>(_surface->w) / 2, y + static_cast<float>(_surface->h) / 2};
    }
    SDL_Surface* Surface() const { return _surface; }
    SDL_Renderer* Sdl() const { return _sdl; }
    void SavePng(const std::string& path) const { IMG_SavePNG(_surface, path.c_str()); }

    // The order of these members matters: scene is built from log and clock, so both must come
    // before it.
    Log log;
    VirtualClock clock;
    Scene scene;
    std::unique_ptr<Renderer> renderer;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
};

// Alpha is not compared. The tolerance is inclusive and holds for each channel by itself.
inline bool Near(Rgba p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

} // namespace engine::test
