/*
 * Holds interleaved float samples that sounds are added into, and measures, scales, fades and
 * converts the result. Samples may pass 1.0 while mixing; nothing is limited until ToPcm, so
 * levelling belongs before it.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

SoundBuffer::SoundBuffer(double seconds, int channels, bool loop)
    : _frames(static_cast<std::size_t>(std::lround(seconds * Rate))), _channels(channels), _loop(loop),
      _data(_frames * static_cast<std::size_t>(channels), 0.0f) {}

void SoundBuffer::Add(long long frame, double value, double pan) {
    const auto n = static_cast<long long>(_frames);
    // The second modulo brings negative frames into range: with n = 100, frame -1 becomes 99.
    // Without a loop, frames outside the buffer are dropped.
    if (_loop)
        frame = ((frame % n) + n) % n;
    else if (frame < 0 || frame >= n)
        return;
    const auto at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(_channels);
    if (_channels == 1) {
        _data[at] += static_cast<float>(value);
        return;
    }
    // The gains are worked out again only when the pan changes. The initial values, pan 0 with
    // both gains 1, already agree with the formula; hard right gives 0 and about 1.41.
    if (pan != _pan) {
        // Equal power, with the centre at unit gain on each side.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
        _pan = pan;
        _left = std::cos(angle) * std::numbers::sqrt2;
        _right = std::sin(angle) * std::numbers::sqrt2;
    }
    _data[at] += static_cast<float>(value * _left);
    _data[at + 1] += static_cast<float>(value * _right);
}

double SoundBuffer::Peak() const {
    float peak = 0;
    for (float v : _data) peak = std::max(peak, std::abs(v));
    return peak;
}

double SoundBuffer::ActiveRms() const {
    // 50 ms, or 2205 frames. The last window may be shorter, so each sum is divided by its own
    // sample count.
    const std::size_t window = Rate / 20;
    std::vector<double> power;
    for (std::size_t start = 0; start < _frames; start += window) {
        const std::size_t end = std::min(_frames, start + window);
        double sum = 0;
        for (std::size_t i = start * static_cast<std::size_t>(_channels); i < end * static_cast<std::size_t>(_channels); ++i)
            sum += static_cast<double>(_data[i]) * _data[i];
        power.push_back(sum / static_cast<double>((end - start) * static_cast<std::size_t>(_channels)));
    }
    const double loudest = power.empty() ? 0 : *std::max_element(power.begin(), power.end());
    double sum = 0;
    int count = 0;
    // These are powers, so 20 dB below the loudest is a factor of 0.01. Pure silence gives 0.
    for (double p : power)
        if (p >= loudest * 0.01) {
            sum += p;
            ++count;
        }
    return count ? std::sqrt(sum / count) : 0;
}

void SoundBuffer::Scale(double gain) {
    for (float& v : _data) v = static_cast<float>(v * gain);
}

void SoundBuffer::NormalizePeak(double dbfs) {
    const double peak = Peak();
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (peak > 0) Scale(std::pow(10.0, dbfs / 20) / peak);
}

void SoundBuffer::FadeEnds(double seconds) {
    // At most half the buffer, so the two fades never overlap. The outermost frames become exactly
    // zero.
    const auto n = std::min(_frames / 2, static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < n; ++i) {
        const auto g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
        for (int c = 0; c < _channels; ++c) {
            _data[i * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(c)] *= g;
            _data[(_frames - 1 - i) * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(c)] *= g;
        }
    }
}

// Full scale is 32767 both ways, and louder samples are clipped.
std::vector<std::int16_t> SoundBuffer::ToPcm() const {
    std::vector<std::int16_t> out(_data.size());
    for (std::size_t i = 0; i < _data.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(_data[i] * 32767.0), -32767L, 32767L));
    return out;
}

} // namespace soundgen
