#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sys/resource.h>

namespace app {

namespace {
struct Summary {
    double median = 0;
    double worst = 0;
};

Summary Summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    const auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), mid, samples.end());
    double median = *mid;
    if (samples.size() % 2 == 0) median = (median + *std::max_element(samples.begin(), mid)) / 2;
    return {median, *std::max_element(samples.begin(), samples.end())};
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

void FrameStats::Print(std::ostream& out) const {
    const Summary update = Summarise(_update);
    const Summary render = Summarise(_render);
    char line[256];
    std::snprintf(line, sizeof line,
                  "bench: %zu frames; update median %.4f ms, worst %.4f ms; render median %.4f ms, "
                  "worst %.4f ms; "
                  "peak memory %.1f MB\n",
                  Count(), update.median * 1e3, update.worst * 1e3, render.median * 1e3,
                  render.worst * 1e3, static_cast<double>(PeakMemoryKilobytes()) / 1024.0);
    out << line;
}

} // namespace app
