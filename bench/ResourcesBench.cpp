// The sprite-sheet metadata parser and the bytes loader over the atlas the game ships.
#include "engine/assets/AssetFileSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/resources-loader/ResourcesLoaderBytes.h"
#include "framework/resources-loader/YAMLParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds importer text for the given number of 64 by 64 sprites, laid out on a grid 2048 wide.
// Thirty-two cells fill a row, so record 33 gets x = 33 * 64 % 2048 = 64 and y = 33 / 32 * 64 =
// 64. The integer division has to come before the multiplication, or y would no longer move in
// whole rows.
std::string Sheet(int records) {
    std::string text = "TextureImporter:\n  textureSettings:\n    wrapMode: 1\n  spriteSheet:\n    sprites:\n";
    for (int i = 0; i < records; ++i)
        text += "    - name: sprite_" + std::to_string(i) +
                "\n      spritePixelsToUnits: 100\n      rect:\n        serializedVersion: 2\n        x: " +
                std::to_string(i * 64 % 2048) + "\n        y: " + std::to_string(i / 32 * 64) +
                "\n        width: 64\n        height: 64\n      pivot: {x: 0.5, y: 0.5}\n";
    return text;
}

void BM_ParseSpritesRect(benchmark::State& state) {
    // Built once before the loop, so the cost of making the text stays out of the measured time.
    const std::string text = Sheet(static_cast<int>(state.range(0)));
    engine::Log log;
    log.SetEcho(false);
    for (auto _ : state) {
        auto sprites = orvanta::YAMLParser::ParseSpritesRect(text, log);
        benchmark::DoNotOptimize(sprites);
        log.Clear(); // the parser logs every size it reads
    }
    // Total bytes over the whole run, which the library turns into a throughput, so sheets of 10,
    // 100 and 1000 records can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseSpritesRect)->Arg(10)->Arg(100)->Arg(1000);

// A fresh loader each time: decode the shipped buttons atlas and cut its sprites.
void BM_BytesLoaderDecodeAndCut(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    engine::AssetFileSystem assets(log);
    assets.MountResources(SORTING_GAME_RESOURCES);
    for (auto _ : state) {
        // Made inside the loop so that nothing loaded in an earlier iteration is reused; only the
        // mounted file system and the log are shared between iterations.
        orvanta::ResourcesLoaderBytes loader(assets, log);
        auto texture = loader.Load<engine::Texture>("Art/Buttons/ButtonsAtlas");
        auto sprites = loader.ExtractSprites("Art/Buttons/ButtonsAtlas", texture);
        benchmark::DoNotOptimize(sprites);
        log.Clear();
    }
}
BENCHMARK(BM_BytesLoaderDecodeAndCut)->Unit(benchmark::kMicrosecond);

// What pages pay on later visits: the cached sprites of a path.
void BM_BytesLoaderCachedSprites(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    engine::AssetFileSystem assets(log);
    assets.MountResources(SORTING_GAME_RESOURCES);
    orvanta::ResourcesLoaderBytes loader(assets, log);
    auto texture = loader.Load<engine::Texture>("Art/Buttons/ButtonsAtlas");
    // This first call, outside the timed loop, cuts the sprites and leaves them cached. Without it
    // the first iteration would include that work.
    loader.ExtractSprites("Art/Buttons/ButtonsAtlas", texture);
    for (auto _ : state) {
        auto sprites = loader.ExtractSprites("Art/Buttons/ButtonsAtlas", texture);
        benchmark::DoNotOptimize(sprites);
    }
}
BENCHMARK(BM_BytesLoaderCachedSprites);

} // namespace
