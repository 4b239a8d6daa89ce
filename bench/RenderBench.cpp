// A frame of 2,000 textured sprites at 1920x1080 on SDL's software renderer, through the
// toolkit (scene step: layout, draw list, sort, batched submit) and as a bare SDL program that
// submits the same quads in one SDL_RenderGeometry call; a frame of 300 turned sprites, filled
// by the renderer itself or by SDL; and the time to rasterise and pack a 40-picture SVG atlas.

#include "bench/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/DiskFileSource.h"
#include "engine/render/FileSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int Sprites = 2000;
constexpr int Columns = 50;
constexpr float Size = 48;

// Files read once from the gallery's art, served from memory under any names.
class MemoryFiles final : public engine::FileSource {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files)
            if (path.rfind(folder + "/", 0) == 0) names.push_back(path.substr(folder.size() + 1));
        return names;
    }
    std::optional<std::vector<std::uint8_t>> Read(const std::string& path) const override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

std::shared_ptr<MemoryFiles> FortySvgs() {
    auto files = std::make_shared<MemoryFiles>();
    engine::DiskFileSource disk;
    const std::string folder = std::string(SORTING_GAME_RESOURCES) + "/Gallery";
    std::vector<std::vector<std::uint8_t>> svgs;
    for (const std::string& name : disk.List(folder))
        if (name.ends_with(".svg")) svgs.push_back(*disk.Read(folder + "/" + name));
    for (int i = 0; i < 40 && !svgs.empty(); ++i)
        files->files["atlas/s" + std::to_string(i) + ".svg"] =
            svgs[static_cast<std::size_t>(i) % svgs.size()];
    return files;
}

// Centre of sprite i in world pixels (origin at the screen centre).
engine::Vector2 Place(int i) {
    const int col = i % Columns, row = i / Columns;
    return {-Width / 2.0f + 30 + static_cast<float>(col) * 37.5f,
            Height / 2.0f - 30 - static_cast<float>(row) * 25.5f};
}

struct Offscreen {
    Offscreen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Offscreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// Sprites of the forty pictures on a UI root over the offscreen target, each placed by `place`;
// every iteration steps and presents a frame, after five that let the atlas settle.
void RunSpriteFrames(benchmark::State& state, int count, bool batching, bool direct,
                     const std::function<void(engine::SceneObject&, engine::UISprite&, int)>& place) {
    engine::Log log;
    log.SetEcho(false);
    engine::VirtualClock clock;
    Offscreen target;
    auto atlas = std::make_shared<engine::Atlas>("atlas", FortySvgs(), log);
    {
        engine::Scene scene(log, clock);
        scene.GetScreen().SetSize(Width, Height);
        engine::Renderer renderer(scene, target.renderer, target.surface);
        renderer.SetBatching(batching);
        renderer.SetDirectTriangles(direct);
        engine::SceneObject& root = scene.CreateObject("root");
        root.AddComponent<engine::UIRoot>();
        root.AddComponent<engine::UIPanel>();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& o = scene.CreateObject("sprite", &root.GetTransform());
            auto& s = o.AddComponent<engine::UISprite>();
            s.SetAtlas(atlas);
            s.SetDepth(i);
            place(o, s, i);
        }
        for (int i = 0; i < 5; ++i)
            scene.Step(1.0 / 60); // atlas settles, caches warm
        const std::uint64_t before = bench::AllocationCounter::Count();
        for (auto _ : state) {
            scene.Step(1.0 / 60);
            SDL_RenderPresent(target.renderer);
        }
        state.counters["allocs/frame"] =
            static_cast<double>(bench::AllocationCounter::Count() - before) /
            static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        state.counters["submits"] = renderer.LastSubmitCount();
        state.counters["filled_here"] = renderer.LastDirectCount();
    }
}

void ToolkitSprites(benchmark::State& state) {
    RunSpriteFrames(state, Sprites, state.range(0) != 0, true,
                    [](engine::SceneObject& o, engine::UISprite& s, int i) {
                        const engine::Vector2 p = Place(i);
                        o.GetTransform().SetLocalPosition({p.x, p.y, 0});
                        s.SetSpriteName("s1"); // one picture: the bare program draws the same quads
                        s.SetDimensions(Size, Size);
                    });
}
BENCHMARK(ToolkitSprites)->Arg(1)->Arg(0)->ArgName("batching")->Unit(benchmark::kMillisecond);

// Swaying characters are made of turned quads: 300 sprites of 96 pixels, each turned a little
// further, about 2.8 million pixels a frame.
void TurnedSprites(benchmark::State& state) {
    constexpr int Count = 300;
    RunSpriteFrames(state, Count, true, state.range(0) != 0,
                    [](engine::SceneObject& o, engine::UISprite& s, int i) {
                        const engine::Vector2 p = Place(i * Sprites / Count);
                        o.GetTransform().SetLocalPosition({p.x, p.y, 0});
                        o.GetTransform().SetLocalEulerAngles(
                            {0, 0, 5.0f + static_cast<float>(i % 60) * 6});
                        s.SetSpriteName("s" + std::to_string(i % 40));
                        s.SetDimensions(2 * Size, 2 * Size);
                    });
}
BENCHMARK(TurnedSprites)->Arg(1)->Arg(0)->ArgName("direct")->Unit(benchmark::kMillisecond);

void BareSdlQuads(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    Offscreen target;
    engine::Atlas atlas("atlas", FortySvgs(), log);
    atlas.SetScale(1);
    const engine::Sprite* sprite = atlas.GetSprite("s1");
    SDL_Surface* page = sprite->GetTexture()->GetSurface();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, page);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const engine::Rect uv = sprite->GetUV();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < Sprites; ++i) {
        const engine::Vector2 c = Place(i);
        const float x0 = c.x - Size / 2 + Width / 2.0f, x1 = x0 + Size;
        const float y0 = Height / 2.0f - c.y - Size / 2, y1 = y0 + Size;
        const int base = static_cast<int>(vertices.size());
        const SDL_Color white{255, 255, 255, 255};
        // Top-left, top-right, bottom-right, bottom-left: the order SDL copies as a rectangle.
        vertices.push_back({{x0, y0}, white, {uv.x, uv.y}});
        vertices.push_back({{x1, y0}, white, {uv.x + uv.width, uv.y}});
        vertices.push_back({{x1, y1}, white, {uv.x + uv.width, uv.y + uv.height}});
        vertices.push_back({{x0, y1}, white, {uv.x, uv.y + uv.height}});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        SDL_RenderGeometry(target.renderer, texture, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(target.renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BareSdlQuads)->Unit(benchmark::kMillisecond);

void RasteriseAndPackFortySvgs(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    auto files = FortySvgs();
    for (auto _ : state) {
        engine::Atlas atlas("atlas", files, log);
        atlas.SetScale(static_cast<float>(state.range(0)) / 100.0f);
        benchmark::DoNotOptimize(atlas.GetPages().size());
        state.counters["pages"] = atlas.PageCount();
    }
}
BENCHMARK(RasteriseAndPackFortySvgs)
    ->Arg(50)
    ->Arg(94)
    ->Arg(100)
    ->ArgName("scale%")
    ->Unit(benchmark::kMillisecond);

} // namespace
