#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// Float samples being built up. A loop buffer is circular: what is written past its end
// continues at its start, so the last sample flows into the first.
class SoundBuffer {
public:
    static constexpr int Rate = 44100;

    SoundBuffer(double seconds, int channels, bool loop);

    std::size_t Frames() const { return _frames; }
    int Channels() const { return _channels; }
    bool IsLoop() const { return _loop; }
    double Seconds() const { return static_cast<double>(_frames) / Rate; }

    // Adds to one frame; pan from -1 (left) to 1 (right), ignored for mono.
    void Add(long long frame, double value, double pan = 0);
    float Sample(int channel, std::size_t frame) const { return _data[frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel)]; }

    double Peak() const;
    // How loud it sounds while it sounds: the RMS of the 50 ms stretches within 20 dB of
    // the loudest one (silence between taps does not count).
    double ActiveRms() const;
    void Scale(double gain);
    void NormalizePeak(double dbfs);
    // Raised-cosine fades at both ends (not for loops, whose ends join).
    void FadeEnds(double seconds);
    // Interleaved 16-bit samples.
    std::vector<std::int16_t> ToPcm() const;

private:
    std::size_t _frames;
    int _channels;
    bool _loop;
    std::vector<float> _data;
    // Gains of the last pan asked for: events add thousands of frames at one pan.
    double _pan = 0;
    double _left = 1;
    double _right = 1;
};

} // namespace soundgen
