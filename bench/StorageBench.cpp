// Latency of the options database on this machine: one durable write (a committed
// transaction with synchronous=FULL), one option write as the options layer does it (value,
// type tag, save), and reads. Median and 99th percentile are reported as counters (seconds).
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// On the build's own disk, not a RAM disk, so the flush is real.
fs::path BenchFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
    // The pointer it returns leads into that string and is copied into the path before the string
    // goes.
    std::string pattern = (fs::current_path() / "storage-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Sorts the caller's samples in place and picks by rank, turning seconds into microseconds. With
// 2000 samples the median is index 1000 and the 99th percentile is index 1979 (0.99 * 1999, cut
// down). No samples means no counters.
void Report(benchmark::State& state, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return;
    state.counters["median_us"] = samples[samples.size() / 2] * 1e6;
    state.counters["p99_us"] = samples[static_cast<std::size_t>(0.99 * static_cast<double>(samples.size() - 1))] * 1e6;
    state.counters["max_us"] = samples.back() * 1e6;
}

// Runs the body once per iteration with a running index from 0 and times only that call. The time
// goes to the library through SetIterationTime, which counts only if the benchmark is registered
// with UseManualTime.
template <class F> void Timed(benchmark::State& state, F&& body) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        body(i++);
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        samples.push_back(s);
    }
    Report(state, samples);
}

// The store is built from the folder, log and clock, so it must stay declared after them.
struct Store {
    engine::Log log;
    engine::VirtualClock clock;
    fs::path folder = BenchFolder();
    engine::SqliteKeyValueStore store{folder / "options.db", log, clock};
    Store() {
        log.SetEcho(false);
        // Read asks for these same 200 keys, so the count and the name pattern must match there.
        for (int k = 0; k < 200; ++k) store.SetInt("Option" + std::to_string(k) + "Value", k);
    }
    ~Store() {
        // The error code overload reports a failed removal through ec rather than throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void DurableWrite(benchmark::State& state) {
    Store s;
    Timed(state, [&](int i) { s.store.SetInt("CurrencyValue", i); });
    // Checked after the timing, so a run that ended up in memory is marked as an error.
    if (!s.store.IsDurable()) state.SkipWithError("the store fell back to memory");
}
BENCHMARK(DurableWrite)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void OptionSave(benchmark::State& state) {
    Store s;
    // The three calls make one sample, so the counters describe a whole option save.
    Timed(state, [&](int i) {
        s.store.SetInt("CurrencyValue", i);
        s.store.SetText("CurrencyType", "Int");
        s.store.Save();
    });
}
BENCHMARK(OptionSave)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

void Read(benchmark::State& state) {
    Store s;
    // The index wraps over the filled keys: iteration 205 reads Option5Value. Building the key
    // string is part of the measured time.
    Timed(state, [&](int i) { benchmark::DoNotOptimize(s.store.GetInt("Option" + std::to_string(i % 200) + "Value")); });
}
BENCHMARK(Read)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

void OptionRead(benchmark::State& state) {
    Store s;
    s.store.SetText("CurrencyType", "Int");
    // One sample covers the whole group of lookups, and DoNotOptimize keeps the compiler from
    // dropping unused results.
    Timed(state, [&](int) {
        benchmark::DoNotOptimize(s.store.HasKey("CurrencyValue") && s.store.HasKey("CurrencyType"));
        benchmark::DoNotOptimize(s.store.GetText("CurrencyType"));
        benchmark::DoNotOptimize(s.store.GetInt("CurrencyValue"));
    });
}
BENCHMARK(OptionRead)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace
