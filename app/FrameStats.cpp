/*
 * Collects the update and render times of frames and prints them as one bench line. Add fills two
 * vectors in step; Print gets its figures from them through Summarise and Percentile.
 * SecondsSinceProcessStart and PeakMemoryKilobytes ask the system and use none of the stored
 * times.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace app {

namespace {
struct Summary {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

// Nearest-rank percentile of sorted samples.
double Percentile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // 150 samples at 0.99 give 148.5, so rank 149 and index 148. With fewer than 100 samples the
    // 99th percentile is the worst one.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Takes a copy to sort, because Print still needs the stored times in frame order to add them in
// pairs.
Summary Summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, Percentile(samples, 0.99), samples.back()};
}
} // namespace

void FrameStats::Reserve(std::size_t frames) {
    _update.reserve(frames);
    _render.reserve(frames);
}

void FrameStats::Add(double updateSeconds, double renderSeconds) {
    _update.push_back(updateSeconds);
    _render.push_back(renderSeconds);
}

long FrameStats::PeakMemoryKilobytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss; // kilobytes on Linux
}

double FrameStats::SecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the process
    // name (field 2) may hold spaces, so count from its closing parenthesis.
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The last parenthesis counts, since the name may itself contain one.
    const auto close = stat.rfind(')');
    timespec boot{};
    const long ticks = sysconf(_SC_CLK_TCK);
    if (close == std::string::npos || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Drops fields 3 to 21, 19 in all, so the next read is field 22.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    const double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    // With 100 ticks a second, a start at tick 12345 is 123.45 s after boot; at 123.95 s the
    // result is 0.5.
    return now - static_cast<double>(startTicks) / static_cast<double>(ticks);
}

void FrameStats::Print(std::ostream& out) const {
    const Summary update = Summarise(_update);
    const Summary render = Summarise(_render);
    std::vector<double> whole(_update.size());
    // Summed per frame, as the worst update and the worst render may fall in different frames:
    // 10+30 and 40+5 ms give a worst of 45, not 70.
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = _update[i] + _render[i];
    const auto slow = std::count_if(whole.begin(), whole.end(), [](double s) { return s > SlowFrameSeconds; });
    // The samples are moved away here, so the slow frames have to be counted before.
    const Summary frame = Summarise(std::move(whole));
    char line[512];
    std::snprintf(line, sizeof line,
                  "bench: %zu frames; update median %.4f ms, p99 %.4f ms, worst %.4f ms; render median %.4f ms, "
                  "p99 %.4f ms, worst %.4f ms; frame p99 %.4f ms, worst %.4f ms, %td over %.0f ms; "
                  "first frame %.3f s; peak memory %.1f MB\n",
                  Count(), update.median * 1e3, update.p99 * 1e3, update.worst * 1e3, render.median * 1e3,
                  render.p99 * 1e3, render.worst * 1e3, frame.p99 * 1e3, frame.worst * 1e3, slow,
                  SlowFrameSeconds * 1e3, _firstFrame, static_cast<double>(PeakMemoryKilobytes()) / 1024.0);
    out << line;
}

} // namespace app
