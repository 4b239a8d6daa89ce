// A long seeded monkey on the game (tests/support/MonkeyScript.h) with the game's resident
// memory sampled over the run, so a slow build-up shows: the peak of each fifth of the run.
#include "tests/support/MonkeyScript.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Resident size of a process in MB, or a negative number once it is gone.
double ResidentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

void BM_SoakResidentMemory(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "soak-memory-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string script = folder + "/monkey.txt";
    // No back key: a back on the start menu would end the run early.
    std::ofstream(script) << test::MonkeyScript(11, seconds, 0, false);
    std::vector<std::pair<double, double>> samples; // (real seconds, MB)
    int exitCode = -1;
    for (auto _ : state) {
        samples.clear();
        const pid_t child = fork();
        if (child == 0) {
            const int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                dup2(devnull, STDOUT_FILENO);
                dup2(devnull, STDERR_FILENO);
            }
            const std::string limit = std::to_string(seconds + 5);
            execl(SORTING_GAME_EXECUTABLE, SORTING_GAME_EXECUTABLE, "--headless", "--seconds", limit.c_str(),
                  "--seed", "11", "--script", script.c_str(), "--prefs", (folder + "/prefs.db").c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto start = std::chrono::steady_clock::now();
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            const double mb = ResidentMegabytes(child);
            if (mb > 0)
                samples.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), mb);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::filesystem::remove_all(folder);
    if (exitCode != 0 || samples.empty()) {
        state.SkipWithError("the game failed or could not be watched");
        return;
    }
    // The peak of each fifth of the run: a steady game levels off, a leak keeps climbing.
    const double total = samples.back().first;
    for (int part = 0; part < 5; ++part) {
        double peak = 0;
        for (const auto& [at, mb] : samples)
            if (at >= total * part / 5 && at <= total * (part + 1) / 5) peak = std::max(peak, mb);
        state.counters["peak_MB_" + std::to_string(part + 1) + "of5"] = peak;
    }
}

BENCHMARK(BM_SoakResidentMemory)->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
