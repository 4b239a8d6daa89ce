#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace soundgen {

class Rng;
class SoundBuffer;

// The instruments: tones built from a few partials, sweeps, voices with formants, and
// filtered noise. Every event starts and ends at zero (raised-cosine attack and release), so
// nothing clicks; partials above 10 kHz are left out, so nothing is shrill.
class Synth {
public:
    struct Timbre {
        std::vector<std::pair<double, double>> partials; // frequency ratio, amplitude
        double attack = 0.008;
        double decay = 0;        // seconds to fall by 60 dB; 0 holds the level
        double partialDecay = 0; // higher partials die faster by this factor per ratio step
        double release = 0.03;
        double vibratoHz = 0;
        double vibratoDepth = 0; // fraction of the frequency
    };
    static Timbre Xylophone();
    static Timbre MusicBox();
    static Timbre Pluck();
    static Timbre Bell();
    static Timbre Pad();
    static Timbre Flute();
    static Timbre Bass();
    static Timbre Brass();
    static Timbre Wood();

    using Curve = std::function<double(double)>; // of seconds since the event began

    static double MidiHz(double note);
    // Raised-cosine attack and release over an event of `duration` seconds.
    static double Envelope(double t, double duration, double attack, double release);

    static void Note(SoundBuffer& out, double start, double midi, double duration, double amp, const Timbre& timbre,
                     double pan = 0);
    // A tone whose frequency and gain follow curves; harmonics as (number, amplitude).
    static void Sweep(SoundBuffer& out, double start, double duration, const Curve& hz, const Curve& gain,
                      const std::vector<std::pair<int, double>>& harmonics, double pan = 0);
    // A voiced sound: harmonics of `hz` shaped by formants (centre Hz, bandwidth Hz, gain),
    // which may move from `from` to `to` over the event.
    struct Formant {
        double hz, width, gain;
    };
    static void Voice(SoundBuffer& out, double start, double duration, const Curve& hz, const Curve& gain,
                      const std::vector<Formant>& from, const std::vector<Formant>& to, double morphSeconds,
                      double pan = 0);
    // Band-passed noise whose centre and gain follow curves.
    static void Noise(SoundBuffer& out, Rng& rng, double start, double duration, const Curve& centreHz, double q,
                      const Curve& gain, double pan = 0);
    // A tone over a whole loop buffer, its frequency nudged to a whole number of cycles per
    // loop so it joins without a seam. The gain curve should repeat with the loop.
    static void Drone(SoundBuffer& out, double hz, const Curve& gain, const std::vector<std::pair<int, double>>& harmonics,
                      double pan = 0);
    // Noise across a whole loop buffer, filtered to [lowHz, highHz], seamless at the join.
    // The gain curve should repeat with the loop.
    static void NoiseBed(SoundBuffer& out, Rng& rng, double lowHz, double highHz, const Curve& gain, double pan = 0);
};

} // namespace soundgen
