// The menu music as the game meets it: opening the streamed track (what start-up pays) and
// decoding a second of it (what the audio thread pays per second of play).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Loads the whole file into memory, so both benchmarks work from bytes and never time the disk. If
// the file can't be opened, the stream iterators meet at once and the vector comes back empty; the
// callers notice when no clip or stream results.
std::vector<std::byte> MenuMusic() {
    std::ifstream in(std::filesystem::path(SORTING_GAME_GENERATED_RESOURCES) / "Sounds" / "menu_music.ogg",
                     std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    // The stream iterators yield char, which doesn't convert implicitly to std::byte, hence the
    // second vector and the cast.
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

void BM_OpenStreamedMusic(benchmark::State& state) {
    const std::vector<std::byte> bytes = MenuMusic();
    engine::Log log;
    log.SetEcho(false);
    for (auto _ : state) {
        // A new clip is made and released in each pass, so the time covers both.
        auto clip = engine::AudioClip::Decode("menu_music", bytes, log);
        if (!clip || !clip->IsStreamed()) {
            state.SkipWithError("menu_music.ogg is missing or not streamed");
            break;
        }
        benchmark::DoNotOptimize(clip);
    }
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_OpenStreamedMusic)->Unit(benchmark::kMillisecond);

void BM_DecodeASecondOfMusic(benchmark::State& state) {
    engine::Log log;
    log.SetEcho(false);
    const auto clip = engine::AudioClip::Decode("menu_music", MenuMusic(), log);
    auto stream = engine::AudioStream::Open(clip);
    if (!stream) {
        state.SkipWithError("menu_music.ogg is missing");
        return;
    }
    // Room for 1024 frames of two samples, 2048 values. The timed loop fills it 44100 / 1024 = 43
    // times, which is 44032 frames, just under a second at 44100 Hz.
    std::vector<std::int16_t> buffer(1024 * 2);
    for (auto _ : state)
        for (int piece = 0; piece < 44100 / 1024; ++piece)
            benchmark::DoNotOptimize(stream->Read(buffer.data(), 1024, true));
}
BENCHMARK(BM_DecodeASecondOfMusic)->Unit(benchmark::kMillisecond);

} // namespace
