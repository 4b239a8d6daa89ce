#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace app {

// Per-frame timings of a run, for --bench.
class FrameStats {
public:
    void Reserve(std::size_t frames);
    void Add(double updateSeconds, double renderSeconds);
    std::size_t Count() const { return _update.size(); }

    // Frame count, median and worst update and render time, peak memory.
    void Print(std::ostream& out) const;
    // The process's peak resident memory in kilobytes (0 when unknown).
    static long PeakMemoryKilobytes();

private:
    std::vector<double> _update;
    std::vector<double> _render;
};

} // namespace app
