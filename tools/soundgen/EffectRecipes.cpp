/*
 * Appends sound-effect recipes to the caller's list, each with a name, settings and a lambda that
 * fills a SoundBuffer when it is called; AddTo itself makes no sound. The lambdas layer Synth
 * notes, sweeps and noise, and steer pitch and loudness with time curves. Glide, Strike, Hump and
 * Constant build such curves and capture their settings by value, so a curve stays valid after the
 * call that made it. Random variation comes from the Rng handed to the lambda.
 */
#include "EffectRecipes.h"

#include "Rng.h"
#include "SoundBuffer.h"
#include "Synth.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

using Curve = Synth::Curve;
constexpr double TwoPi = 2 * std::numbers::pi;

// Exponential glide from f0 to f1 over `seconds`.
Curve Glide(double f0, double f1, double seconds) {
    // Equal times multiply the pitch by equal factors, so halfway from 480 to 1100 Hz it is the
    // geometric mean, about 727 Hz. After the glide it stays at f1. Both ends must be above zero.
    return [=](double t) { return f0 * std::pow(f1 / f0, std::min(t / seconds, 1.0)); };
}
// Quick rise, then an exponential fall to -60 dB after `decay` seconds.
Curve Strike(double amp, double attack, double decay) {
    return [=](double t) {
        // The half-cosine starts at 0, so the sound does not begin with a jump; halfway through
        // the attack it is 0.5.
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1;
        // The fall is counted from the end of the attack; e to the power -6.9 is about 0.001,
        // hence the -60 dB.
        return amp * rise * std::exp(-6.9 * std::max(0.0, t - attack) / decay);
    };
}
// A hump: rises to its top at `peak` (fraction of the length) and falls away.
Curve Hump(double amp, double seconds, double peak) {
    return [=](double t) {
        const double x = std::clamp(t / seconds, 0.0, 1.0);
        // With a length of 0.18 and a peak of 0.3 the top comes at 0.054 s, and at 0.117 s y is
        // 0.35 / 0.7 = 0.5, a level of about 0.71 of amp. The peak must stay below 1, or the end
        // divides zero by zero.
        const double y = x < peak ? x / peak : (1 - x) / (1 - peak);
        return amp * std::sin(std::numbers::pi / 2 * y);
    };
}
Curve Constant(double v) {
    return [=](double) { return v; };
}
const std::vector<std::pair<int, double>> SineTone = {{1, 1}};
const std::vector<std::pair<int, double>> SoftTone = {{1, 1}, {2, 0.2}, {3, 0.05}};
const std::vector<std::pair<int, double>> Hollow = {{1, 1}, {3, 0.15}, {5, 0.04}};

// A fast rising run of small bells: sparkle.
void Sparkle(SoundBuffer& b, double start, double base, int notes, double step, double amp) {
    static constexpr int Pentatonic[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < notes; ++i) {
        // The integer division i / 5 lifts the run an octave after every fifth note: base 84 gives
        // 84, 86, 88, 91, 93, then 96, 98, 100.
        const double midi = base + 12 * (i / 5) + Pentatonic[i % 5];
        Synth::Note(b, start + i * step, midi, 0.35, amp * (1 - 0.4 * i / notes), Synth::Bell());
    }
}

void Bubble(SoundBuffer& b, double start, double hz, double amp) {
    Synth::Sweep(b, start, 0.07, Glide(hz, hz * 2.2, 0.07), Strike(amp, 0.006, 0.07), SineTone);
}

void Tick(SoundBuffer& b, Rng& rng, double start, double hz, double amp) {
    // The 3 ms attack and 20 ms decay are over before the 30 ms end, so the burst fades out
    // instead of being cut.
    Synth::Noise(b, rng, start, 0.03, Constant(hz), 4, Strike(amp, 0.003, 0.02));
}

} // namespace

void EffectRecipes::AddTo(std::vector<SoundRecipe>& recipes) {
    recipes.push_back({"right_answer", 0.45, false, false, [](SoundBuffer& b, Rng&) {
                         const double notes[] = {72, 76, 79}; // C E G, rising
                         // Each note is shortened by its delay, so all three end together at 0.45
                         // s.
                         for (int i = 0; i < 3; ++i)
                             Synth::Note(b, i * 0.08, notes[i], 0.45 - i * 0.08, 1.0, Synth::Bell());
                     }});
    recipes.push_back({"item_back", 0.35, false, false, [](SoundBuffer& b, Rng&) {
                         // The pitch reaches 0.42 of 560 Hz, about 235 Hz, at 0.3 s and goes on
                         // falling to the end, as nothing holds it there. A 4 percent wobble rides
                         // on it.
                         auto hz = [](double t) { return 560 * std::pow(0.42, t / 0.3) * (1 + 0.04 * std::sin(TwoPi * 14 * t)); };
                         Synth::Sweep(b, 0, 0.35, hz, Strike(1, 0.01, 0.35), SoftTone);
                     }});
    recipes.push_back({"item_pick", 0.12, false, false, [](SoundBuffer& b, Rng&) {
                         Synth::Sweep(b, 0, 0.12, Glide(480, 1100, 0.09), Strike(1, 0.006, 0.13), SoftTone);
                     }});
    recipes.push_back({"item_in", 0.18, false, false, [](SoundBuffer& b, Rng& rng) {
                         Synth::Noise(b, rng, 0, 0.18, Glide(900, 3200, 0.16), 2.5, Hump(1, 0.18, 0.3));
                         Synth::Sweep(b, 0, 0.16, Glide(700, 1500, 0.14), Hump(0.25, 0.16, 0.3), SineTone);
                     }});
    recipes.push_back({"level_done", 1.5, false, false, [](SoundBuffer& b, Rng&) {
                         const double run[] = {67, 72, 76};
                         // Notes of 0.16 s start 0.13 s apart, so each overlaps the next by 0.03
                         // s, and the last runs on to 0.42 s, past the start of the held chord.
                         for (int i = 0; i < 3; ++i) Synth::Note(b, i * 0.13, run[i], 0.16, 0.8, Synth::Brass());
                         Synth::Note(b, 0.4, 79, 1.05, 1.0, Synth::Brass());
                         for (double n : {60.0, 64.0, 67.0}) Synth::Note(b, 0.4, n, 1.05, 0.35, Synth::Brass());
                         Sparkle(b, 0.45, 84, 6, 0.05, 0.25);
                     }});
    recipes.push_back({"star_in", 0.6, false, false, [](SoundBuffer& b, Rng&) { Sparkle(b, 0, 84, 8, 0.03, 1.0); }});
    recipes.push_back({"coin_add", 0.3, false, false, [](SoundBuffer& b, Rng&) {
                         Synth::Note(b, 0, 95, 0.3, 0.7, Synth::Bell());    // B6
                         Synth::Note(b, 0.05, 100, 0.25, 1.0, Synth::Bell()); // E7
                     }});
    recipes.push_back({"level_unlock", 0.8, false, false, [](SoundBuffer& b, Rng& rng) {
                         Tick(b, rng, 0, 1800, 0.8);
                         Tick(b, rng, 0.05, 1200, 0.6);
                         const double up[] = {72, 76, 79, 84};
                         for (int i = 0; i < 4; ++i) Synth::Note(b, 0.15 + i * 0.1, up[i], 0.65 - i * 0.1, 0.8, Synth::Bell());
                     }});
    recipes.push_back({"box_in", 0.4, false, false, [](SoundBuffer& b, Rng& rng) {
                         Synth::Sweep(b, 0, 0.25, Glide(110, 60, 0.2), Strike(1, 0.006, 0.2), SoftTone);
                         for (int i = 0; i < 4; ++i) Tick(b, rng, 0.06 + i * 0.06, 2200 + 300 * i, 0.5 - 0.1 * i);
                     }});
    recipes.push_back({"box_open", 0.8, false, false, [](SoundBuffer& b, Rng& rng) {
                         Synth::Sweep(b, 0, 0.08, Glide(300, 750, 0.06), Strike(0.9, 0.005, 0.08), SoftTone);
                         // Each call draws from the same generator that Noise is given, so the
                         // number and order of calls shape all later draws.
                         auto rustle = [&rng](double t) {
                             (void)t;
                             return 0.35 * (0.6 + 0.4 * rng.Uniform());
                         };
                         Synth::Noise(b, rng, 0.08, 0.35, Constant(4000), 1.2, rustle);
                         Sparkle(b, 0.35, 88, 7, 0.035, 0.6);
                     }});
    recipes.push_back({"pop_up_in", 0.3, false, false, [](SoundBuffer& b, Rng&) {
                         // The pitch climbs from 320 to 704 Hz in 0.12 s and stays there, while
                         // the 6 percent wobble shrinks by a factor of e every 0.1 s.
                         auto hz = [](double t) { return 320 * std::pow(2.2, std::min(t / 0.12, 1.0)) * (1 + 0.06 * std::exp(-t / 0.1) * std::sin(TwoPi * 18 * t)); };
                         Synth::Sweep(b, 0, 0.3, hz, Strike(1, 0.006, 0.3), SoftTone);
                     }});
    recipes.push_back({"plimo_out", 0.5, false, false, [](SoundBuffer& b, Rng& rng) {
                         // This hump and the noise's both top out at 0.7 * 0.45 = 0.315 s, and the
                         // bells start just before, at 0.3 s.
                         Synth::Sweep(b, 0, 0.45, Glide(140, 620, 0.4), Hump(1, 0.45, 0.7), SoftTone);
                         Synth::Noise(b, rng, 0, 0.45, Glide(300, 2500, 0.4), 1.5, Hump(0.4, 0.45, 0.7));
                         Sparkle(b, 0.3, 91, 4, 0.04, 0.3);
                     }});
    recipes.push_back({"plimo_sphere_fly", 1.0, false, true, [](SoundBuffer& b, Rng& rng) {
                         // Every rate is a whole number of cycles a second, so the loop joins.
                         auto whirr = [](double t) { return 0.5 + 0.25 * std::sin(TwoPi * 8 * t); };
                         Synth::Sweep(b, 0, 1.0, Constant(220), whirr, Hollow);
                         Synth::Sweep(b, 0.5, 1.0, Constant(330), whirr, {{1, 0.4}});
                         // The 6.0 is needed: i / 6 would be 0 for every bell and pile them up at
                         // the start.
                         for (int i = 0; i < 6; ++i) Synth::Note(b, i / 6.0 + rng.Range(0, 0.05), 96 + rng.Pick(5) * 2, 0.3, 0.15, Synth::Bell());
                     }});
    recipes.push_back({"plimo_in", 0.4, false, false, [](SoundBuffer& b, Rng& rng) {
                         Synth::Noise(b, rng, 0, 0.35, Glide(1800, 300, 0.3), 1.0, Strike(1, 0.008, 0.35));
                         Synth::Sweep(b, 0, 0.3, Glide(520, 200, 0.3), Strike(0.4, 0.008, 0.3), SineTone);
                     }});
    recipes.push_back({"ufo_pick", 1.0, false, false, [](SoundBuffer& b, Rng&) {
                         auto hz = [](double t) { return 380 * std::pow(2.4, t) * (1 + 0.07 * std::sin(TwoPi * 5 * t)); };
                         Synth::Sweep(b, 0, 1.0, hz, Hump(1, 1.0, 0.6), Hollow);
                     }});
    recipes.push_back({"UFO_intro", 2.6, false, false, [](SoundBuffer& b, Rng&) {
                         const double tune[] = {72, 76, 79, 81, 84, 81, 79, 84};
                         // Notes of 0.5 s at 0.16 s intervals ring into one another; the last ends
                         // at 1.62 s, after the bell at 1.35 s has come in.
                         for (int i = 0; i < 8; ++i) Synth::Note(b, i * 0.16, tune[i], 0.5, 0.7, Synth::MusicBox());
                         for (double n : {60.0, 64.0, 67.0, 72.0}) Synth::Note(b, 0.0, n, 2.6, 0.2, Synth::Pad());
                         Synth::Note(b, 1.35, 88, 1.2, 0.6, Synth::Bell());
                     }});
    recipes.push_back({"tower_cat_snore", 2.1, false, false, [](SoundBuffer& b, Rng& rng) {
                         for (int i = 0; i < 3; ++i) {
                             // Each breath takes 0.5 s of a 0.7 s cycle, which leaves 0.2 s of
                             // rest; the tone starts 0.05 s late and ends with the noise.
                             const double s = i * 0.7;
                             Synth::Noise(b, rng, s, 0.5, Constant(450), 1.5, Hump(0.8, 0.5, 0.6));
                             Synth::Sweep(b, s + 0.05, 0.45, Glide(115, 85, 0.45), Hump(0.5, 0.45, 0.5),
                                          {{1, 1}, {2, 0.6}, {3, 0.4}, {4, 0.25}, {5, 0.15}});
                         }
                         // The level swings between 0 and 0.25, 24 times a second, chopping the 70
                         // Hz tone.
                         auto purr = [](double t) { return 0.25 * (0.5 + 0.5 * std::sin(TwoPi * 24 * t)); };
                         Synth::Sweep(b, 0.45, 1.6, Constant(70), purr, {{1, 1}, {2, 0.5}});
                     }});
    recipes.push_back({"tower_mouse_walk", 1.0, false, true, [](SoundBuffer& b, Rng& rng) {
                         // Odd ticks play at 1.0 and even ones at 0.6, giving a two-beat gait; the
                         // small random delay loosens the timing.
                         for (int i = 0; i < 8; ++i) Tick(b, rng, i / 8.0 + rng.Range(0, 0.015), 2600 + rng.Range(0, 800), 0.6 + 0.4 * (i % 2));
                     }});
    recipes.push_back({"tower_mouse_run", 0.5, false, true, [](SoundBuffer& b, Rng& rng) {
                         for (int i = 0; i < 8; ++i) Tick(b, rng, i / 16.0, 3000 + rng.Range(0, 600), 0.7);
                         Synth::Sweep(b, 0.1, 0.1, Glide(2400, 3200, 0.1), Hump(0.35, 0.1, 0.5), SineTone);
                     }});
    recipes.push_back({"submarine_done", 5.0, false, false, [](SoundBuffer& b, Rng& rng) {
                         // Propeller spin-up: a chopping that speeds up, over a rising hum.
                         auto chop = [](double t) {
                             // The phase is the integral of the rate 4 + 4t; multiplying the
                             // changing rate by t instead would speed up too fast. At 2 s it has
                             // run 16 cycles, and the rate goes on to 20 Hz at 4 s.
                             const double phase = 4 * t + 2 * t * t; // rate from 4 Hz up to 12 Hz at 2 s
                             return 0.5 * (0.5 + 0.5 * std::sin(TwoPi * phase)) * std::min(1.0, t / 0.5);
                         };
                         Synth::Noise(b, rng, 0, 4.0, Constant(350), 0.9, chop);
                         Synth::Sweep(b, 0, 4.5, Glide(55, 110, 2.0), Hump(0.35, 4.5, 0.45), {{1, 1}, {2, 0.4}});
                         for (int i = 0; i < 24; ++i) Bubble(b, 1.5 + rng.Range(0, 3.2), rng.Range(350, 900), rng.Range(0.15, 0.35));
                         Synth::Note(b, 2.2, 78, 2.6, 0.8, Synth::Bell());  // sonar ping
                         Synth::Note(b, 3.3, 78, 1.6, 0.25, Synth::Bell()); // and its echo
                     }});
    recipes.push_back({"more_games", 0.3, false, false, [](SoundBuffer& b, Rng& rng) {
                         Synth::Noise(b, rng, 0, 0.3, Glide(500, 3000, 0.28), 1.8, Hump(1, 0.3, 0.55));
                     }});
    for (int i = 1; i <= 3; ++i)
        recipes.push_back({"button_click_" + std::to_string(i), 0.08, false, false, [i](SoundBuffer& b, Rng&) {
                             // i is captured by value because the loop variable is gone once AddTo
                             // returns. The three clicks use notes 79, 82 and 85.
                             Synth::Note(b, 0, 76 + 3 * i, 0.08, 1.0, Synth::Wood());
                         }});
}

} // namespace soundgen
