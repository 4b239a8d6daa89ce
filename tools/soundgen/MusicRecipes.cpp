/*
 * Builds looping music and ambience as recipes, each a name, a length in seconds and a lambda that
 * mixes notes, sweeps, noise and drones into a stereo circular buffer. Tunes come from Phrase,
 * which walks a pentatonic scale over a list of chords, and Play then turns its beats into
 * seconds. Slow level changes come from Periodic, whose whole cycles per loop make the end meet
 * the start. The lambdas draw from one seeded Rng, so adding, removing or reordering a draw
 * changes the random choices that follow it in that track.
 */
#include "MusicRecipes.h"

#include "Rng.h"
#include "SoundBuffer.h"
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

namespace {

using Curve = Synth::Curve;
constexpr double TwoPi = 2 * std::numbers::pi;

// C major pentatonic from C2 up: every melody stays in it, so nothing ever clashes.
std::vector<int> Pentatonic(int low, int high) {
    // Both ends are included: 72 to 88 gives 72, 74, 76, 79, 81, 84, 86, 88.
    std::vector<int> notes;
    for (int n = low; n <= high; ++n)
        if (const int pc = n % 12; pc == 0 || pc == 2 || pc == 4 || pc == 7 || pc == 9) notes.push_back(n);
    return notes;
}

struct Chord {
    int root;              // MIDI
    std::vector<int> tones; // semitones above the root
};
// F and G each hold one tone outside the pentatonic scale (their thirds, A being in it for F but F
// itself not, and B for G), so a melody can meet these chords on two of their three tones.
const Chord C{48, {0, 4, 7}}, F{41, {0, 4, 7}}, G{43, {0, 4, 7}}, Am{45, {0, 3, 7}};

// Compares modulo 12, so the octave does not matter: 76 against C is 76 - 48 - 4 = 24, a multiple
// of 12, and counts as its third.
bool InChord(int note, const Chord& chord) {
    for (int t : chord.tones)
        if ((note - chord.root - t) % 12 == 0) return true;
    return false;
}

// One slot of a melody. Rests are kept as steps with note 0, and Play skips them.
struct Step {
    double beat;   // from the start of the phrase
    int note;      // MIDI, 0 for a rest
    double length; // beats
};

// A singable line: small steps through the pentatonic scale, landing on a chord tone at
// each bar, with a few rests to breathe.
std::vector<Step> Phrase(Rng& rng, const std::vector<Chord>& chords, int beatsPerBar, const std::vector<double>& rhythm,
                         int low, int high, double rest) {
    // The range must hold at least one scale note, since the clamps below need a valid highest
    // index.
    const std::vector<int> scale = Pentatonic(low, high);
    // An index into the scale, not a MIDI note. It starts in the middle and carries over from bar
    // to bar, so the line stays connected across chord changes.
    int at = static_cast<int>(scale.size()) / 2;
    std::vector<Step> steps;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        double beat = 0;
        for (std::size_t r = 0; r < rhythm.size(); ++r) {
            // Moves by -2 to 2 scale steps. Zero is possible and repeats the note.
            const int move = rng.Pick(5) - 2;
            at = std::clamp(at + move, 0, static_cast<int>(scale.size()) - 1);
            // Only the first note of a bar is steered to the chord, one scale step at a time
            // towards the middle of the range, which keeps it off the ends. It stops after three
            // steps, whether or not a chord tone was reached.
            if (r == 0)
                for (int tries = 0; tries < 3 && !InChord(scale[static_cast<std::size_t>(at)], chords[bar]); ++tries)
                    at = std::clamp(at + (at > static_cast<int>(scale.size()) / 2 ? -1 : 1), 0, static_cast<int>(scale.size()) - 1);
            // A phrase ends on a note, so a loop never stops for breath at its join.
            const bool last = bar + 1 == chords.size() && r + 1 == rhythm.size();
            // The first note of a bar never rests and draws no number. The others do draw, even
            // the last one, because the draw stands before the test of last; swapping the two
            // would shift the random sequence for everything composed afterwards.
            const bool silent = r != 0 && rng.Uniform() < rest && !last;
            // The position has moved even when the step is silent, so the note after a rest may
            // lie further from the one heard before it. The rhythm has to add up to beatsPerBar,
            // or bars would overlap or leave gaps.
            steps.push_back({static_cast<double>(bar) * beatsPerBar + beat, silent ? 0 : scale[static_cast<std::size_t>(at)], rhythm[r]});
            beat += rhythm[r];
        }
    }
    return steps;
}

// Here startBeat counts beats while beat is the length of one beat in seconds. Hold stretches the
// notes but not their starts, and the fixed 0.25 s lets each ring on: one beat at 110 bpm lasts
// 0.545 + 0.25 = 0.795 s.
void Play(SoundBuffer& b, const std::vector<Step>& steps, double startBeat, double beat, double amp, const Synth::Timbre& timbre,
          double pan, double hold = 1.0) {
    for (const Step& s : steps)
        if (s.note) Synth::Note(b, (startBeat + s.beat) * beat, s.note, s.length * beat * hold + 0.25, amp, timbre, pan);
}

// Pad chords that cross-fade into each other (and, through the loop, into the first).
void Pads(SoundBuffer& b, const std::vector<Chord>& chords, double chordSeconds, double amp, int octave = 12) {
    // Each chord is asked to last 1.2 s longer than its slot. With four chords of 8 s, the last
    // starts at 24 s and runs to 33.2 s, so in a 32 s loop its tail lies over the first chord.
    // Alternate tones go left and right to widen the sound.
    for (std::size_t i = 0; i < chords.size(); ++i)
        for (std::size_t k = 0; k < chords[i].tones.size(); ++k)
            Synth::Note(b, static_cast<double>(i) * chordSeconds, chords[i].root + octave + chords[i].tones[k],
                        chordSeconds + 1.2, amp, Synth::Pad(), k % 2 ? 0.35 : -0.35);
}

// One call of two to five chirps. Pitch and pan are drawn once, so all its chirps seem to come
// from the same bird in the same place.
void Bird(SoundBuffer& b, Rng& rng, double start, double amp) {
    const int chirps = 2 + rng.Pick(4);
    const double base = rng.Range(2400, 3600);
    const double pan = rng.Range(-0.8, 0.8);
    for (int i = 0; i < chirps; ++i) {
        // Each chirp glides up by a factor of 1.2 to 1.5. The power curve gives from at t = 0 and
        // to at t = len, rising evenly to the ear, and the half sine starts and ends the level at
        // zero to avoid clicks.
        const double from = base * rng.Range(0.9, 1.1), to = from * rng.Range(1.2, 1.5);
        const double len = rng.Range(0.04, 0.07);
        Synth::Sweep(b, start + i * rng.Range(0.08, 0.12), len, [=](double t) { return from * std::pow(to / from, t / len); },
                     [=](double t) { return amp * std::sin(std::numbers::pi * t / len); }, {{1, 1}}, pan);
    }
}

// A sine around base for levels that must loop. Keep cyclesPerLoop whole and loopSeconds equal to
// the recipe's length, or the level jumps at the join. For example, base 0.55, depth 0.4 and 5
// cycles in 30 s swing between 0.15 and 0.95 every 6 s.
Curve Periodic(double base, double depth, double cyclesPerLoop, double loopSeconds, double phase = 0) {
    return [=](double t) { return base + depth * std::sin(TwoPi * cyclesPerLoop * t / loopSeconds + phase); };
}

} // namespace

void MusicRecipes::AddTo(std::vector<SoundRecipe>& recipes) {
    // 110 bpm, 16 bars of 4: a bright xylophone tune over a strummed ukulele and soft bass.
    recipes.push_back({"menu_music", 16 * 4 * 60.0 / 110, true, true, [](SoundBuffer& b, Rng& rng) {
                         const double beat = 60.0 / 110;
                         const std::vector<Chord> four = {C, G, Am, F};
                         // Each rhythm adds up to 4 beats, one bar, and four chords make a phrase
                         // of 16 beats.
                         const auto a = Phrase(rng, four, 4, {1, 0.5, 0.5, 1, 1}, 72, 88, 0.15);
                         const auto a2 = Phrase(rng, four, 4, {1, 0.5, 0.5, 1, 1}, 72, 88, 0.15);
                         const auto bb = Phrase(rng, four, 4, {0.5, 0.5, 0.5, 0.5, 1, 1}, 74, 91, 0.2);
                         // Four phrases of 16 beats fill the 64: a tune, a variant over the same
                         // rhythm, a busier and slightly higher middle part, then the first tune
                         // again.
                         Play(b, a, 0, beat, 0.5, Synth::Xylophone(), -0.25);
                         Play(b, a2, 16, beat, 0.5, Synth::Xylophone(), -0.25);
                         Play(b, bb, 32, beat, 0.5, Synth::Xylophone(), -0.25);
                         Play(b, a, 48, beat, 0.5, Synth::Xylophone(), -0.25);
                         for (int bar = 0; bar < 16; ++bar) {
                             const Chord& c = four[static_cast<std::size_t>(bar % 4)];
                             for (int q = 0; q < 4; ++q) {
                                 const double at = (bar * 4 + q) * beat;
                                 // The first and third beats are strummed harder.
                                 const double strum = q % 2 ? 0.16 : 0.24;
                                 // The strings of a strum start 12 ms apart, so the third sounds
                                 // 24 ms after the first.
                                 for (std::size_t k = 0; k < c.tones.size(); ++k)
                                     Synth::Note(b, at + 0.012 * static_cast<double>(k), c.root + 12 + c.tones[k], beat * 0.9, strum,
                                                 Synth::Pluck(), 0.3);
                                 // The bass plays on the first and third beats: the root an octave
                                 // down, then the fifth above it, so 36 and 43 for C.
                                 if (q % 2 == 0) Synth::Note(b, at, c.root - 12 + (q == 2 ? 7 : 0), beat * 1.5, 0.32, Synth::Bass());
                             }
                         }
                     }});
    // A music-box lullaby in 3/4 at 72 bpm, over a soft ticking clock: 12 bars, 30 s.
    recipes.push_back({"childroom_ambience", 30.0, true, true, [](SoundBuffer& b, Rng& rng) {
                         const double beat = 60.0 / 72;
                         // Four bars of three beats make a phrase of 12 beats, so tune, answer and
                         // tune again fill the 36 beats of the loop.
                         const std::vector<Chord> chords = {C, F, G, C};
                         const auto tune = Phrase(rng, chords, 3, {2, 1}, 79, 93, 0.1);
                         const auto answer = Phrase(rng, chords, 3, {1, 1, 1}, 79, 93, 0.15);
                         Play(b, tune, 0, beat, 0.45, Synth::MusicBox(), -0.1, 1.3);
                         Play(b, answer, 12, beat, 0.45, Synth::MusicBox(), -0.1, 1.3);
                         Play(b, tune, 24, beat, 0.45, Synth::MusicBox(), -0.1, 1.3);
                         for (int bar = 0; bar < 12; ++bar) {
                             const Chord& c = chords[static_cast<std::size_t>(bar % 4)];
                             // One chord tone per beat, 72, 76, 79 for C. Using the beat as the
                             // index relies on chords having three tones.
                             for (int q = 0; q < 3; ++q)
                                 Synth::Note(b, (bar * 3 + q) * beat, c.root + 24 + c.tones[static_cast<std::size_t>(q)], beat * 1.5, 0.18,
                                             Synth::MusicBox(), 0.25);
                         }
                         // Ticks once a second, independent of the beat, alternating between two
                         // pitches. The even count of 30 keeps tick and tock alternating across
                         // the join. The level falls to about 3% by the end of each 0.03 s tick.
                         for (int s = 0; s < 30; ++s)
                             Synth::Noise(b, rng, s, 0.03, [s](double) { return s % 2 ? 2000.0 : 2600.0; }, 5,
                                          [](double t) { return 0.06 * std::exp(-120 * t); }, 0.5);
                     }});
    // Warm pads and slow twinkling arpeggios: 60 bpm, 32 s.
    recipes.push_back({"space_ambience", 32.0, true, true, [](SoundBuffer& b, Rng& rng) {
                         const std::vector<Chord> chords = {C, Am, F, G};
                         // Four chords of 8 s fill the 32 s exactly.
                         Pads(b, chords, 8.0, 0.22);
                         for (std::size_t i = 0; i < chords.size(); ++i) {
                             // Arpeggios sound over the first and third chords only, leaving the
                             // pad alone in between.
                             if (i % 2) continue;
                             const Chord& c = chords[i];
                             // The tones repeat every three notes, and all from the fourth on are
                             // one octave up. Over C this gives 84, 88, 91, 96, 100, 103, 96, 100,
                             // so the figure climbs and then falls back.
                             for (int k = 0; k < 8; ++k)
                                 Synth::Note(b, static_cast<double>(i) * 8 + 1 + k * 0.5, c.root + 36 + c.tones[static_cast<std::size_t>(k % 3)] + (k >= 3 ? 12 : 0),
                                             1.2, 0.12, Synth::Bell(), k % 2 ? 0.5 : -0.5);
                         }
                         // Twenty faint bells at random times. One that starts near 32 s rings on
                         // into the start of the loop.
                         const auto stars = Pentatonic(86, 100);
                         for (int i = 0; i < 20; ++i)
                             Synth::Note(b, rng.Range(0, 32), stars[static_cast<std::size_t>(rng.Pick(static_cast<int>(stars.size())))], 1.0,
                                         rng.Range(0.04, 0.09), Synth::Bell(), rng.Range(-0.9, 0.9));
                     }});
    // Crickets, an owl now and then, and a soft night pad: 30 s.
    recipes.push_back({"tower_night_ambience", 30.0, true, true, [](SoundBuffer& b, Rng& rng) {
                         Pads(b, {F, C, F, G}, 7.5, 0.18);
                         // Two crickets, the higher one on the left and the lower on the right,
                         // each with its own random timing.
                         for (int cricket = 0; cricket < 2; ++cricket) {
                             const double hz = cricket ? 4300 : 4700;
                             const double pan = cricket ? 0.7 : -0.6;
                             // A chirp is three pulses of 25 ms, started 45 ms apart, which leaves
                             // 20 ms of silence between them.
                             for (double t = rng.Range(0, 0.5); t < 30; t += rng.Range(0.7, 1.3))
                                 for (int p = 0; p < 3; ++p)
                                     Synth::Sweep(b, t + p * 0.045, 0.025, [hz](double) { return hz; },
                                                  [](double x) { return 0.05 * std::sin(std::numbers::pi * x / 0.025); }, {{1, 1}}, pan);
                         }
                         const std::vector<Synth::Formant> hoo = {{350, 60, 1.0}, {700, 100, 0.3}, {2200, 300, 0.05}};
                         // Each call is two hoots, the second 0.55 s later and lower. The pitch
                         // sinks slightly within each: 385 Hz falls to about 377 Hz after 0.4 s.
                         for (double at : {7.0, 21.5})
                             for (int h = 0; h < 2; ++h)
                                 Synth::Voice(b, at + h * 0.55, 0.4, [h](double t) { return (h ? 360.0 : 385.0) * (1 - 0.05 * t); },
                                              [](double t) { return 0.22 * std::sin(std::numbers::pi * t / 0.4); }, hoo, hoo, 0, -0.4);
                     }});
    // Muffled swell and bubbles over a low drone, for the surface and under water: 30 s.
    recipes.push_back({"sea_ambience", 30.0, true, true, [](SoundBuffer& b, Rng& rng) {
                         // Five swells of 6 s on each side. The phase of 2 radians puts the right
                         // side about 1.9 s ahead of the left, so the water seems to move across.
                         Synth::NoiseBed(b, rng, 60, 500, Periodic(0.55, 0.4, 5, 30), -0.5);
                         Synth::NoiseBed(b, rng, 60, 500, Periodic(0.55, 0.4, 5, 30, 2.0), 0.5);
                         // The two drones lie about a fifth apart, and their levels drift at
                         // different rates, 3 and 2 cycles per loop.
                         Synth::Drone(b, 65.4, Periodic(0.09, 0.02, 3, 30), {{1, 1}, {2, 0.4}, {3, 0.15}});
                         Synth::Drone(b, 98.0, Periodic(0.05, 0.015, 2, 30, 1.0), {{1, 1}, {2, 0.3}});
                         for (int i = 0; i < 26; ++i) {
                             const double at = rng.Range(0, 30), hz = rng.Range(300, 800), pan = rng.Range(-0.8, 0.8);
                             // A bubble rises in pitch as it fades: 500 Hz reaches 920 Hz after
                             // 0.07 s, when the level is down to about 9%.
                             Synth::Sweep(b, at, 0.07, [hz](double t) { return hz * (1 + 12 * t); },
                                          [](double t) { return 0.06 * std::exp(-35 * t); }, {{1, 1}}, pan);
                         }
                     }});
    // Birdsong, a breeze and a light plucked tune: 90 bpm, 12 bars of 4, 32 s.
    recipes.push_back({"meadow_ambience", 12 * 4 * 60.0 / 90, true, true, [](SoundBuffer& b, Rng& rng) {
                         const double beat = 60.0 / 90, loop = 12 * 4 * beat;
                         const std::vector<Chord> chords = {C, F, C, G};
                         const auto tune = Phrase(rng, chords, 4, {1, 1, 0.5, 0.5, 1}, 67, 84, 0.3);
                         // The tune takes 16 beats and is played at beats 0 and 32, so the 16
                         // beats between are left to the accompaniment and the birds.
                         Play(b, tune, 0, beat, 0.35, Synth::Pluck(), 0.2);
                         Play(b, tune, 32, beat, 0.35, Synth::Pluck(), 0.2);
                         for (int bar = 0; bar < 12; ++bar) {
                             const Chord& c = chords[static_cast<std::size_t>(bar % 4)];
                             // The root rings through the whole bar and the fifth joins it
                             // halfway.
                             Synth::Note(b, bar * 4 * beat, c.root, 4 * beat, 0.2, Synth::Pluck(), -0.2);
                             Synth::Note(b, (bar * 4 + 2) * beat, c.root + 7, 2 * beat, 0.14, Synth::Pluck(), -0.2);
                         }
                         Synth::NoiseBed(b, rng, 150, 1200, Periodic(0.06, 0.03, 4, loop), -0.6);
                         Synth::NoiseBed(b, rng, 150, 1200, Periodic(0.06, 0.03, 4, loop, 1.5), 0.6);
                         // Calls start 2 to 4 s apart, and one begun just before the end finishes
                         // at the start of the loop.
                         for (double t = rng.Range(0, 2); t < loop; t += rng.Range(2.0, 4.0)) Bird(b, rng, t, 0.12);
                     }});
    // Flowing water, birds and frogs: 30 s.
    recipes.push_back({"river_ambience", 30.0, true, true, [](SoundBuffer& b, Rng& rng) {
                         // Three fast ripples make the water flicker. Their cycle counts are
                         // whole, so they loop, and share no common factor, so the pattern does
                         // not repeat within the 30 s. The level stays between 0.07 and 0.25, so
                         // the river never falls silent.
                         auto flow = [](double t) {
                             return 0.16 + 0.04 * std::sin(TwoPi * 37 * t / 30) + 0.03 * std::sin(TwoPi * 53 * t / 30 + 1) +
                                    0.02 * std::sin(TwoPi * 71 * t / 30 + 2);
                         };
                         Synth::NoiseBed(b, rng, 300, 2500, flow, -0.5);
                         Synth::NoiseBed(b, rng, 300, 2500, flow, 0.5);
                         Synth::Drone(b, 130.8, Periodic(0.03, 0.01, 2, 30), {{1, 1}, {2, 0.3}});
                         for (double t = rng.Range(0, 3); t < 30; t += rng.Range(3.0, 6.0)) Bird(b, rng, t, 0.1);
                         // A frog croaks twice, 0.28 s apart. The level pulses 30 times a second,
                         // six pulses in a croak of 0.2 s, which makes the rattle, while the pitch
                         // rises by 6%.
                         for (double t = rng.Range(1, 3); t < 30; t += rng.Range(4.0, 6.5)) {
                             const double pan = rng.Range(-0.7, 0.7), hz = rng.Range(150, 210);
                             for (int r = 0; r < 2; ++r)
                                 Synth::Sweep(b, t + r * 0.28, 0.2, [hz](double x) { return hz * (1 + 0.3 * x); },
                                              [](double x) { return 0.1 * (0.5 + 0.5 * std::sin(TwoPi * 30 * x)); },
                                              {{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.3}, {5, 0.2}}, pan);
                         }
                     }});
    // A gentle oom-pah calliope waltz: 105 bpm, 16 bars of 3.
    recipes.push_back({"circus_ambience", 16 * 3 * 60.0 / 105, true, true, [](SoundBuffer& b, Rng& rng) {
                         const double beat = 60.0 / 105;
                         // Eight bars of three beats, so tune and answer take 24 beats each and
                         // fill the 48.
                         const std::vector<Chord> chords = {C, C, G, G, G, G, C, C};
                         const auto tune = Phrase(rng, chords, 3, {2, 1}, 72, 86, 0.05);
                         const auto answer = Phrase(rng, chords, 3, {1, 1, 1}, 72, 86, 0.1);
                         Synth::Timbre calliope{{{1, 1}, {2, 0.6}, {3, 0.15}, {4, 0.1}}, 0.03, 0, 0, 0.06, 6, 0.008};
                         Play(b, tune, 0, beat, 0.4, calliope, -0.15, 0.9);
                         Play(b, answer, 24, beat, 0.4, calliope, -0.15, 0.9);
                         for (int bar = 0; bar < 16; ++bar) {
                             const Chord& c = chords[static_cast<std::size_t>(bar % 8)];
                             // The chords come in pairs of bars, so the bass plays the root in the
                             // first bar of each pair and the fifth in the second.
                             Synth::Note(b, bar * 3 * beat, c.root - 12 + (bar % 2 ? 7 : 0), beat * 0.9, 0.35, Synth::Bass());
                             // The chord answers the bass on the second and third beats, short
                             // enough to leave gaps.
                             for (int q = 1; q < 3; ++q)
                                 for (std::size_t k = 0; k < c.tones.size(); ++k)
                                     Synth::Note(b, (bar * 3 + q) * beat, c.root + 12 + c.tones[k], beat * 0.45, 0.12, Synth::Brass(), 0.3);
                         }
                     }});
    // Waves on a pebble shore, gulls and wind: 30 s.
    recipes.push_back({"sea_shore_ambience", 30.0, true, true, [](SoundBuffer& b, Rng& rng) {
                         // Four waves of 7.5 s, the right side about 0.8 s ahead of the left.
                         Synth::NoiseBed(b, rng, 80, 900, Periodic(0.45, 0.35, 4, 30), -0.4);
                         Synth::NoiseBed(b, rng, 80, 900, Periodic(0.45, 0.35, 4, 30, 0.7), 0.4);
                         // Pebbles rattle about 0.7 s behind the left-hand wave. The negative half
                         // of the sine is cut to silence and cubing narrows the rest, so the
                         // rattle comes in short bursts, one per wave.
                         auto rattle = [](double t) {
                             const double s = std::max(0.0, std::sin(TwoPi * 4 * t / 30 - 0.6));
                             return 0.12 * s * s * s;
                         };
                         Synth::NoiseBed(b, rng, 2000, 6000, rattle, 0);
                         Synth::NoiseBed(b, rng, 150, 700, Periodic(0.1, 0.05, 3, 30, 2.5), 0.8);
                         const std::vector<Synth::Formant> kee = {{900, 150, 1}, {1800, 200, 0.5}, {2800, 300, 0.2}};
                         // The cries at 12.5 and 13.2 s form a close pair; the others stand alone.
                         // Each falls from 1250 to 900 Hz in 0.35 s.
                         for (double at : {4.0, 12.5, 13.2, 24.0}) {
                             const double pan = rng.Range(-0.8, 0.8);
                             Synth::Voice(b, at, 0.35, [](double t) { return 1250 * std::pow(0.72, t / 0.35); },
                                          [](double t) { return 0.12 * std::sin(std::numbers::pi * t / 0.35); }, kee, kee, 0, pan);
                         }
                     }});
    // Workshop hum, soft clanks and a bouncy synth bass: 100 bpm, 16 bars of 4.
    recipes.push_back({"robots_garage_ambience", 16 * 4 * 60.0 / 100, true, true, [](SoundBuffer& b, Rng& rng) {
                         const double beat = 60.0 / 100, loop = 16 * 4 * beat;
                         // Eight swells in 38.4 s make one every 4.8 s, which is two bars and so
                         // matches the chord changes below.
                         Synth::Drone(b, Synth::MidiHz(43), Periodic(0.05, 0.015, 8, loop), {{1, 1}, {2, 0.4}, {3, 0.2}}); // G2
                         const std::vector<Chord> chords = {C, Am, F, G};
                         // Semitones above the bass root, one entry per half beat of a bar: root,
                         // octave and fifth.
                         const int pattern[] = {0, 12, 7, 12, 0, 7, 12, 7};
                         Synth::Timbre bouncy{{{1, 1}, {2, 0.5}, {3, 0.2}}, 0.006, 0.35, 0.6, 0.04};
                         for (int bar = 0; bar < 16; ++bar) {
                             // Each chord lasts two bars, so the sequence of four is heard twice.
                             const Chord& c = chords[static_cast<std::size_t>((bar / 2) % 4)];
                             for (int e = 0; e < 8; ++e)
                                 Synth::Note(b, (bar * 4 + e * 0.5) * beat, c.root - 12 + pattern[e], beat * 0.45, 0.4, bouncy, 0);
                         }
                         const auto blips = Pentatonic(84, 96);
                         // A blip on the last beat of every second bar, at beats 7, 15 and so on
                         // up to 63.
                         for (int bar = 1; bar < 16; bar += 2)
                             Synth::Note(b, (bar * 4 + 3) * beat, blips[static_cast<std::size_t>(rng.Pick(static_cast<int>(blips.size())))], 0.2,
                                         0.12, {{{1, 1}, {3, 0.1}}, 0.008, 0, 0, 0.03}, 0.5);
                         // Soft clanks, tuned to the scale so they fit the bass.
                         const auto clanks = Pentatonic(55, 72);
                         // These fall at random times rather than on the beat.
                         for (double t = rng.Range(0, 2); t < loop; t += rng.Range(1.5, 3.0))
                             Synth::Note(b, t, clanks[static_cast<std::size_t>(rng.Pick(static_cast<int>(clanks.size())))], 0.3, 0.12,
                                         Synth::Wood(), rng.Range(-0.8, 0.8));
                     }});
}

} // namespace soundgen
