// The full autoplay (start menu, map, every level) at the screen sizes we ship for, and a
// twenty-minute run: peak memory, slow frames, the 99th percentile and worst frame and the time
// to the first frame, each beside its budget. The game runs as its own process, so its peak
// resident size is its own; the figures are the ones the game prints with --bench.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the game and returns what it wrote to standard output (empty when it could not run).
std::string RunGame(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t child = fork();
    if (child < 0) {
        close(out[0]);
        close(out[1]);
        return {};
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

// The number after `key` (after `anchor`) in the game's --bench line, or a negative number.
double Figure(const std::string& output, const std::string& key, const std::string& anchor = "bench: ") {
    const std::size_t line = output.rfind("bench: ");
    const std::size_t from = line == std::string::npos ? line : output.find(anchor, line);
    const std::size_t at = from == std::string::npos ? from : output.find(key, from);
    if (at == std::string::npos) return -1;
    return std::strtod(output.c_str() + at + key.size(), nullptr);
}

// The budgets: peak memory by screen size (none set for the smallest), no frame over 50 ms,
// the first frame within a quarter second.
double PeakBudget(long width) { return width >= 2400 ? 110 : width >= 1920 ? 90 : 0; }

void Report(benchmark::State& state, const std::string& output, long width) {
    state.counters["peak_MB"] = Figure(output, "peak memory ");
    if (PeakBudget(width) > 0) state.counters["peak_budget_MB"] = PeakBudget(width);
    state.counters["frames"] = Figure(output, "bench: ");
    state.counters["frame_p99_ms"] = Figure(output, "frame p99 ");
    state.counters["frame_worst_ms"] = Figure(output, "worst ", "frame p99 ");
    const std::size_t over = output.rfind(" over 50 ms");
    const std::size_t comma = over == std::string::npos ? over : output.rfind(", ", over);
    state.counters["frames_over_50ms"] =
        comma == std::string::npos ? -1 : std::strtod(output.c_str() + comma + 2, nullptr);
    state.counters["frames_over_50ms_budget"] = 0;
    state.counters["first_frame_s"] = Figure(output, "first frame ");
    state.counters["first_frame_budget_s"] = 0.25;
}

// The full autoplay at a size, for `seconds` of game time (headless, so simulated frames).
void RunAutoplay(benchmark::State& state, const std::string& seconds) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    std::string folder =
        (std::filesystem::temp_directory_path() / "autoplay-memory-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    std::string output;
    for (auto _ : state) {
        // Fresh options every run: every level is played from the first.
        const std::string prefs = folder + "/prefs.db";
        std::filesystem::remove(prefs);
        output = RunGame({SORTING_GAME_EXECUTABLE, "--headless", "--size", size, "--autoplay", "--seconds",
                          seconds, "--seed", "1", "--bench", "--prefs", prefs});
        if (Figure(output, "peak memory ") < 0) {
            state.SkipWithError("the game did not run or printed no bench line");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    Report(state, output, state.range(0));
}

void BM_AutoplayPeakMemory(benchmark::State& state) { RunAutoplay(state, "240"); }

// Twenty minutes of play: the peak must stay where the full autoplay put it.
void BM_AutoplayLongRun(benchmark::State& state) { RunAutoplay(state, "1200"); }

BENCHMARK(BM_AutoplayPeakMemory)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({2400, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_AutoplayLongRun)->Args({1920, 1080})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
