/*
 * Renders tones, voices and filtered noise into a SoundBuffer, one frame at a time. Note, Sweep,
 * Voice and Noise place an event at a start time: they turn seconds into frames, work out each
 * sample from the time since that start, and shape it with Envelope. Drone and NoiseBed instead
 * fill the buffer from end to end and leave Envelope out, since a fade would be heard where the
 * loop joins.
 */
#include "Synth.h"

#include "Biquad.h"
#include "Rng.h"
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Ceiling = 10000; // Hz: nothing above this
constexpr double Ln1000 = 6.907755278982137;

long long FrameAt(double seconds) { return static_cast<long long>(std::llround(seconds * SoundBuffer::Rate)); }
} // namespace

// The numbers after the partials follow Timbre's field order: attack, decay, partialDecay,
// release, vibratoHz, vibratoDepth. Reordering those fields would change the instruments.
Synth::Timbre Synth::Xylophone() { return {{{1, 1}, {3.93, 0.25}, {9.1, 0.06}}, 0.005, 0.9, 1.5, 0.04}; }
Synth::Timbre Synth::MusicBox() { return {{{1, 1}, {2, 0.2}, {5.02, 0.12}, {8.1, 0.04}}, 0.005, 1.6, 0.8, 0.05}; }
Synth::Timbre Synth::Pluck() { return {{{1, 1}, {2, 0.45}, {3, 0.25}, {4, 0.12}, {5, 0.06}}, 0.006, 1.1, 0.9, 0.05}; }
Synth::Timbre Synth::Bell() { return {{{1, 1}, {2.0, 0.35}, {2.76, 0.2}, {5.4, 0.08}}, 0.005, 0.8, 0.6, 0.04}; }
// The partial at 1.003 beats slowly against the fundamental: at 220 Hz they lie 0.66 Hz apart.
// With 1.2 s each of attack and release, a note shorter than 2.4 s never reaches full level.
Synth::Timbre Synth::Pad() {
    return {{{1, 1}, {1.003, 0.8}, {2, 0.3}, {2.997, 0.12}, {4, 0.05}}, 1.2, 0, 0, 1.2, 0.25, 0.004};
}
Synth::Timbre Synth::Flute() { return {{{1, 1}, {2, 0.25}, {3, 0.08}}, 0.03, 0, 0, 0.06, 5.5, 0.006}; }
Synth::Timbre Synth::Bass() { return {{{1, 1}, {2, 0.3}, {3, 0.08}}, 0.01, 1.2, 0.5, 0.06}; }
Synth::Timbre Synth::Brass() {
    return {{{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {5, 0.08}}, 0.02, 0, 0, 0.08, 5, 0.004};
}
Synth::Timbre Synth::Wood() { return {{{1, 1}, {2.57, 0.4}, {4.1, 0.15}}, 0.005, 0.12, 1.5, 0.02}; }

double Synth::MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// Attack and release multiply, so they may overlap in a short event. Halfway through the attack
// the gain is 0.5 - 0.5 * cos(pi / 2) = 0.5. Times outside the event give 0.
double Synth::Envelope(double t, double duration, double attack, double release) {
    double g = 1;
    if (t < attack) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    const double left = duration - t;
    if (left < release) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(left, 0.0) / release);
    return t < 0 || left < 0 ? 0 : g;
}

void Synth::Note(SoundBuffer& out, double start, double midi, double duration, double amp, const Timbre& timbre,
                 double pan) {
    const double hz = MidiHz(midi);
    double total = 0;
    // Only partials below the ceiling count, so the levels that remain still sum to 1. Xylophone
    // at note 96 (2093 Hz) loses ratio 9.1, and amplitudes 1 and 0.25 become 0.8 and 0.2.
    for (const auto& [ratio, a] : timbre.partials)
        if (hz * ratio < Ceiling) total += a;
    if (total <= 0) return;
    // Each partial's level falls by a fixed factor a frame.
    std::vector<double> level, fall, freq;
    for (const auto& [ratio, a] : timbre.partials) {
        if (hz * ratio >= Ceiling) continue;
        freq.push_back(hz * ratio);
        level.push_back(a / total);
        // The fundamental falls 60 dB in decay seconds, higher ratios sooner. Xylophone's 3.93
        // falls 1 + 1.5 * 2.93 = 5.395 times as fast, so it takes 0.9 / 5.395, about 0.17 s.
        fall.push_back(timbre.decay > 0
                           ? std::exp(-Ln1000 * (1 + timbre.partialDecay * (ratio - 1)) / timbre.decay / SoundBuffer::Rate)
                           : 1.0);
    }
    const long long first = FrameAt(start);
    const long long n = FrameAt(duration);
    for (long long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::Rate;
        const double env = Envelope(t, duration, timbre.attack, timbre.release);
        double vib = 0;
        // vib is a shift in time, the integral of a sine wobble, so the pitch swings by
        // vibratoDepth either way. It is 0 at t = 0, so partials still start at phase zero.
        if (timbre.vibratoHz > 0)
            vib = timbre.vibratoDepth / (TwoPi * timbre.vibratoHz) * (1 - std::cos(TwoPi * timbre.vibratoHz * t));
        double v = 0;
        for (std::size_t k = 0; k < freq.size(); ++k) {
            v += level[k] * std::sin(TwoPi * std::fmod(freq[k] * (t + vib), 1.0));
            level[k] *= fall[k];
        }
        out.Add(first + i, amp * env * v, pan);
    }
}

void Synth::Sweep(SoundBuffer& out, double start, double duration, const Curve& hz, const Curve& gain,
                  const std::vector<std::pair<int, double>>& harmonics, double pan) {
    const long long first = FrameAt(start);
    const long long n = FrameAt(duration);
    double phase = 0;
    for (long long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::Rate;
        const double f = hz(t);
        double v = 0;
        for (const auto& [k, a] : harmonics)
            if (f * k < Ceiling) v += a * std::sin(phase * k);
        out.Add(first + i, gain(t) * Envelope(t, duration, 0.005, 0.02) * v, pan);
        // The phase is summed because f moves from frame to frame. Dropping whole turns is
        // harmless only while k is a whole number.
        phase = std::fmod(phase + TwoPi * f / SoundBuffer::Rate, TwoPi);
    }
}

void Synth::Voice(SoundBuffer& out, double start, double duration, const Curve& hz, const Curve& gain,
                  const std::vector<Formant>& from, const std::vector<Formant>& to, double morphSeconds, double pan) {
    const long long first = FrameAt(start);
    const long long n = FrameAt(duration);
    double phase = 0;
    for (long long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::Rate;
        const double f = hz(t);
        const double m = morphSeconds > 0 ? std::clamp(t / morphSeconds, 0.0, 1.0) : 1.0;
        double v = 0;
        double norm = 0;
        // The loop ends when f * k reaches 6000, so hz must stay above zero. At 500 Hz it runs 11
        // harmonics.
        for (int k = 1; f * k < 6000; ++k) {
            double a = 0;
            for (std::size_t j = 0; j < from.size() && j < to.size(); ++j) {
                const double c = from[j].hz + (to[j].hz - from[j].hz) * m;
                const double w = from[j].width + (to[j].width - from[j].width) * m;
                const double g = from[j].gain + (to[j].gain - from[j].gain) * m;
                // Each formant is a smooth peak: a harmonic w Hz from the centre gets half its
                // gain, one 2w away a fifth.
                const double d = (f * k - c) / w;
                a += g / (1 + d * d);
            }
            a /= k; // a soft, breathy source
            v += a * std::sin(phase * k);
            norm += a;
        }
        // The square root partly evens out the loudness as harmonics move through the formants.
        // Frames with no harmonic are skipped, as they would divide by zero.
        if (norm > 0) out.Add(first + i, gain(t) * Envelope(t, duration, 0.02, 0.05) * v / std::sqrt(norm), pan);
        phase = std::fmod(phase + TwoPi * f / SoundBuffer::Rate, TwoPi);
    }
}

void Synth::Noise(SoundBuffer& out, Rng& rng, double start, double duration, const Curve& centreHz, double q,
                  const Curve& gain, double pan) {
    const long long first = FrameAt(start);
    const long long n = FrameAt(duration);
    Biquad filter = Biquad::BandPass(centreHz(0), q);
    Biquad smooth = Biquad::LowPass(Ceiling * 0.8);
    for (long long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::Rate;
        if (i % 32 == 0) filter.Retune(Biquad::BandPass(centreHz(t), q));
        const double v = smooth.Process(filter.Process(rng.Noise()));
        out.Add(first + i, gain(t) * Envelope(t, duration, 0.005, 0.03) * v, pan);
    }
}

void Synth::Drone(SoundBuffer& out, double hz, const Curve& gain, const std::vector<std::pair<int, double>>& harmonics,
                   double pan) {
    const double seconds = out.Seconds();
    // For 55.3 Hz over 8 s, 442.4 cycles round to 442, giving 55.25 Hz. At least one cycle is
    // kept, since none would be silence.
    const double f = std::max(1.0, std::round(hz * seconds)) / seconds;
    const auto n = out.Frames();
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::Rate;
        // Whole cycles per loop: the phase is taken modulo the frame count, so it stays exact.
        const double phase = TwoPi * std::fmod(f * seconds * static_cast<double>(i) / static_cast<double>(n), 1.0);
        double v = 0;
        for (const auto& [k, a] : harmonics)
            if (f * k < Ceiling) v += a * std::sin(phase * k);
        out.Add(static_cast<long long>(i), gain(t) * v, pan);
    }
}

void Synth::NoiseBed(SoundBuffer& out, Rng& rng, double lowHz, double highHz, const Curve& gain, double pan) {
    const auto n = out.Frames();
    std::vector<double> white(n);
    for (double& w : white) w = rng.Noise();
    Biquad hp = Biquad::HighPass(lowHz);
    Biquad lp1 = Biquad::LowPass(highHz);
    Biquad lp2 = Biquad::LowPass(highHz);
    // Two passes over the periodic input: the second starts from the state the first ended
    // in, so the filtered result is periodic too and the loop has no seam.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            const double v = lp2.Process(lp1.Process(hp.Process(white[i])));
            // The first pass only settles the filters; adding it too would put their start-up into
            // the loop.
            if (pass == 1) {
                const double t = static_cast<double>(i) / SoundBuffer::Rate;
                out.Add(static_cast<long long>(i), gain(t) * v, pan);
            }
        }
}

} // namespace soundgen
