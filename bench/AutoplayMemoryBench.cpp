// Peak memory of the full autoplay (start menu, map, every level) at the screen sizes we ship
// for. The game runs as its own process, so its peak resident size is its own; the figure is
// the one the game prints with --bench.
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

// The "peak memory N MB" of the game's --bench line, or a negative number.
double PeakMegabytes(const std::string& output) {
    const std::string key = "peak memory ";
    const std::size_t at = output.rfind(key);
    if (at == std::string::npos) return -1;
    return std::strtod(output.c_str() + at + key.size(), nullptr);
}

void BM_AutoplayPeakMemory(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    std::string folder =
        (std::filesystem::temp_directory_path() / "autoplay-memory-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        // Fresh options every run: every level is played from the first.
        const std::string prefs = folder + "/prefs.db";
        std::filesystem::remove(prefs);
        const std::string output =
            RunGame({SORTING_GAME_EXECUTABLE, "--headless", "--size", size, "--autoplay",
                     "--seconds", "240", "--seed", "1", "--bench", "--prefs", prefs});
        peak = PeakMegabytes(output);
        if (peak < 0) {
            state.SkipWithError("the game did not run or printed no peak memory");
            break;
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["peak_MB"] = peak;
    state.counters["budget_MB"] = 150;
}

BENCHMARK(BM_AutoplayPeakMemory)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({2400, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
