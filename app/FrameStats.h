#pragma once

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace app {

// Per-frame timings of a run, for --bench.
class FrameStats {
public:
    // A frame (update plus render) longer than this is felt as a stutter.
    static constexpr double SlowFrameSeconds = 0.050;

    void Reserve(std::size_t frames);
    void Add(double updateSeconds, double renderSeconds);
    std::size_t Count() const { return _update.size(); }
    // Seconds from the process's start until the first frame was presented.
    void SetFirstFrame(double secondsSinceStart) { _firstFrame = secondsSinceStart; }

    // Frame count, median and worst update and render time, the 99th percentile and the
    // count of slow whole frames, the time to the first frame and peak memory.
    void Print(std::ostream& out) const;
    // The process's peak resident memory in kilobytes (0 when unknown).
    static long PeakMemoryKilobytes();
    // Seconds since this process was started (exec included), from the kernel's record;
    // the 10 ms tick it is kept in rounds the result up, never down.
    static double SecondsSinceProcessStart();

private:
    std::vector<double> _update;
    std::vector<double> _render;
    double _firstFrame = -1;
};

} // namespace app
