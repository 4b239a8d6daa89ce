/*
 * Builds the recipes for voice-like and character sounds. AddTo only appends names, lengths and
 * compose functions; the sound is made later, when a compose function is called with a buffer and
 * an Rng. Those functions layer Synth events, with Hump as the usual loudness curve and the vowel
 * tables as formants. The length stored in a recipe is separate from the event times inside it, so
 * both must be changed together.
 */
#include "VoiceRecipes.h"

#include "Rng.h"
#include "SoundBuffer.h"
#include "Synth.h"

#include <cmath>
#include <numbers>
#include <string>

namespace soundgen {

namespace {

using Formant = Synth::Formant;
constexpr double TwoPi = 2 * std::numbers::pi;

const std::vector<Formant> Ee = {{300, 70, 1.0}, {2300, 180, 0.5}, {3000, 250, 0.3}};
const std::vector<Formant> Oo = {{320, 70, 1.0}, {800, 110, 0.5}, {2250, 250, 0.1}};
const std::vector<Formant> Ah = {{750, 110, 1.0}, {1200, 140, 0.6}, {2500, 250, 0.2}};

// Rises from 0 to amp and falls back to 0 along quarter sines. The peak is a fraction of the
// length, not a time, and must be below 1: Hump(1, 0.7, 0.35) is loudest at 0.245 s.
Synth::Curve Hump(double amp, double seconds, double peak) {
    return [=](double t) {
        const double x = std::clamp(t / seconds, 0.0, 1.0);
        const double y = x < peak ? x / peak : (1 - x) / (1 - peak);
        return amp * std::sin(std::numbers::pi / 2 * y);
    };
}

// "Wheee!": from "w" to "ee", the pitch gliding up (and for some, back down), with vibrato.
void Wheee(SoundBuffer& b, double seconds, double from, double top, double end, double vibrato) {
    // The pitch moves by equal ratios in equal times, which the ear hears as an even glide. With
    // 420, 900 and 820 over 0.7 s it reaches 900 at 0.385 s, where both branches meet, then sinks
    // to 820. Vibrato fades in over 0.2 s.
    auto hz = [=](double t) {
        const double x = t / seconds;
        const double f = x < 0.55 ? from * std::pow(top / from, x / 0.55) : top * std::pow(end / top, (x - 0.55) / 0.45);
        return f * (1 + vibrato * std::min(1.0, t / 0.2) * std::sin(TwoPi * 6.5 * t));
    };
    // The quick move from Oo to Ee in 0.12 s makes the "w".
    Synth::Voice(b, 0, seconds, hz, Hump(1, seconds, 0.35), Oo, Ee, 0.12);
}

void Splash(SoundBuffer& b, Rng& rng, double start, double amp) {
    auto strike = [amp](double t) { return amp * (t < 0.006 ? t / 0.006 : std::exp(-5 * (t - 0.006))); };
    auto centre = [](double t) { return 2500 * std::exp(-2 * t) + 500; };
    Synth::Noise(b, rng, start, 0.7, centre, 0.8, strike);
    // Droplets: short blips that rise by up to 48% (1 + 8 * 0.06). The last can end 0.66 s after
    // start, inside the 0.7 s of noise. Their level does not follow amp.
    for (int i = 0; i < 8; ++i) {
        const double at = start + 0.1 + rng.Range(0, 0.5);
        const double hz = rng.Range(400, 1100);
        Synth::Sweep(b, at, 0.06, [hz](double t) { return hz * (1 + 8 * t); },
                     [](double t) { return 0.25 * std::exp(-30 * t); }, {{1, 1}});
    }
}

} // namespace

void VoiceRecipes::AddTo(std::vector<SoundRecipe>& recipes) {
    struct Variant {
        double seconds, from, top, end, vibrato;
    };
    const Variant wiii[] = {
        {0.7, 420, 900, 820, 0.02},  // up and a little down
        {0.6, 480, 1000, 1000, 0.01}, // straight up
        {0.9, 380, 820, 560, 0.035}, // long, up and back down
        {0.8, 450, 760, 950, 0.05},  // wobbly, ends high
    };
    for (int i = 0; i < 4; ++i) {
        const Variant v = wiii[i];
        // The variant is captured by value because compose runs after this loop's v is gone.
        recipes.push_back({"plimo_wiii_" + std::to_string(i + 1), v.seconds, false, false,
                         [v](SoundBuffer& b, Rng&) { Wheee(b, v.seconds, v.from, v.top, v.end, v.vibrato); }});
    }
    recipes.push_back({"menu_alien_giggle", 1.0, false, false, [](SoundBuffer& b, Rng& rng) {
                         for (int i = 0; i < 4; ++i) {
                             // Four "ha"s at 700, 650, 600 and 550 Hz, each with a puff of noise
                             // at its start. The last ends at 0.66 + 0.16 = 0.82 s, within the
                             // recipe's 1.0 s.
                             const double s = i * 0.22;
                             const double f = 700 - 50 * i;
                             auto hz = [f](double t) { return f * (1 + 0.3 * t) * (1 + 0.04 * std::sin(TwoPi * 11 * t)); };
                             Synth::Voice(b, s, 0.16, hz, Hump(1, 0.16, 0.3), Ah, Ee, 0.06);
                             Synth::Noise(b, rng, s, 0.06, [](double) { return 3000.0; }, 1.0, Hump(0.1, 0.06, 0.3));
                         }
                     }});
    recipes.push_back({"menu_monkey_ooh", 0.9, false, false, [](SoundBuffer& b, Rng&) {
                         auto hz = [](double t) {
                             const double x = t / 0.9;
                             // 510 is 300 * 1.7, so the two glides meet without a jump; change
                             // them together. The end is 510 * 0.75 = 382.5 Hz.
                             return (x < 0.4 ? 300 * std::pow(1.7, x / 0.4) : 510 * std::pow(0.75, (x - 0.4) / 0.6)) *
                                    (1 + 0.02 * std::sin(TwoPi * 5 * t));
                         };
                         Synth::Voice(b, 0, 0.9, hz, Hump(1, 0.9, 0.4), Oo, Oo, 0);
                     }});
    recipes.push_back({"menu_robot_beep", 0.6, false, false, [](SoundBuffer& b, Rng&) {
                         const double notes[] = {84, 79, 88};
                         Synth::Timbre beep{{{1, 1}, {3, 0.2}, {5, 0.06}}, 0.008, 0, 0, 0.02};
                         // Notes of 0.14 s every 0.18 s leave gaps of 0.04 s between the beeps.
                         for (int i = 0; i < 3; ++i) Synth::Note(b, i * 0.18, notes[i], 0.14, 1.0, beep);
                     }});
    recipes.push_back({"menu_hippo_splash_1", 0.9, false, false, [](SoundBuffer& b, Rng& rng) { Splash(b, rng, 0, 1.0); }});
    recipes.push_back({"menu_hippo_splash_2", 0.9, false, false, [](SoundBuffer& b, Rng& rng) {
                         Splash(b, rng, 0, 0.6);
                         Splash(b, rng, 0.15, 1.0);
                     }});
    recipes.push_back({"congratulations", 2.2, false, false, [](SoundBuffer& b, Rng& rng) {
                         const double run[] = {72, 76, 79, 84};
                         // Each note of the run overlaps the next by 0.08 s, and the last is still
                         // sounding when the chord enters at 0.5 s.
                         for (int i = 0; i < 4; ++i) Synth::Note(b, i * 0.12, run[i], 0.2, 0.7, Synth::Brass());
                         for (double n : {72.0, 76.0, 79.0}) Synth::Note(b, 0.5, n, 1.2, 0.45, Synth::Brass());
                         // A small cheer: a few voices going "yay" at once.
                         for (int i = 0; i < 4; ++i) {
                             const double f = rng.Range(380, 560);
                             const double s = 0.55 + rng.Range(0, 0.25);
                             auto hz = [f](double t) { return f * (1 + 0.35 * std::min(t / 0.3, 1.0)); };
                             Synth::Voice(b, s, 1.0, hz, Hump(0.35, 1.0, 0.3), Ah, Ee, 0.3, 0);
                         }
                     }});
}

} // namespace soundgen
