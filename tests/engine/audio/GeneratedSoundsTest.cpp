// The synthesised sounds, listened to through analysis: every name the game looks up exists,
// and each sound is audible, gentle (soft ends, no clipping, nothing shrill) and, for loops,
// seamless.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#if defined(SORTING_GAME_GENERATED_RESOURCES) && defined(SORTING_GAME_SOUNDGEN)

namespace fs = std::filesystem;

namespace {

// One row of the table that drives the tests. The music flag picks the file extension (.ogg or
// .wav), the expected channel count (2 or 1), whether the clip must be streamed, and which
// loudness limits apply. The loop flag picks between the soft-ends test and the join test. A row
// with equal minimum and maximum, such as tower_mouse_run at 0.5 s, asks for an exact length, give
// or take the millisecond the length check allows.
struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
    bool music;
    bool loop;
};

// Every sound and track the game looks up by name, with the lengths our content plan gives.
const Expected Sounds[] = {
    {"menu_music", 30, 45, true, true},
    {"childroom_ambience", 20, 40, true, true},
    {"space_ambience", 20, 40, true, true},
    {"tower_night_ambience", 20, 40, true, true},
    {"sea_ambience", 20, 40, true, true},
    {"meadow_ambience", 20, 40, true, true},
    {"river_ambience", 20, 40, true, true},
    {"circus_ambience", 20, 40, true, true},
    {"sea_shore_ambience", 20, 40, true, true},
    {"robots_garage_ambience", 20, 40, true, true},
    {"right_answer", 0.3, 0.5, false, false},
    {"item_back", 0.25, 0.45, false, false},
    {"item_pick", 0.08, 0.16, false, false},
    {"item_in", 0.1, 0.2, false, false}, // replayed every 0.2 s: must not be longer
    {"level_done", 1.2, 1.8, false, false},
    {"plimo_wiii_1", 0.6, 0.9, false, false},
    {"plimo_wiii_2", 0.6, 0.9, false, false},
    {"plimo_wiii_3", 0.6, 0.9, false, false},
    {"plimo_wiii_4", 0.6, 0.9, false, false},
    {"star_in", 0.5, 0.7, false, false},
    {"coin_add", 0.2, 0.4, false, false},
    {"level_unlock", 0.6, 1.0, false, false},
    {"box_in", 0.3, 0.5, false, false},
    {"box_open", 0.6, 1.0, false, false},
    {"pop_up_in", 0.2, 0.4, false, false},
    {"plimo_out", 0.4, 0.6, false, false},
    {"plimo_sphere_fly", 1.0, 1.0, false, true},
    {"plimo_in", 0.3, 0.5, false, false},
    {"ufo_pick", 0.8, 1.2, false, false},
    {"UFO_intro", 2.0, 3.0, false, false},
    {"tower_cat_snore", 1.6, 2.4, false, false},
    {"tower_mouse_walk", 1.0, 1.0, false, true},
    {"tower_mouse_run", 0.5, 0.5, false, true},
    {"submarine_done", 4.5, 5.5, false, false},
    {"more_games", 0.2, 0.4, false, false},
    {"congratulations", 1.6, 2.5, false, false},
    {"button_click_1", 0.05, 0.12, false, false},
    {"button_click_2", 0.05, 0.12, false, false},
    {"button_click_3", 0.05, 0.12, false, false},
    {"menu_alien_giggle", 0.5, 1.5, false, false},
    {"menu_monkey_ooh", 0.5, 1.5, false, false},
    {"menu_robot_beep", 0.5, 1.5, false, false},
    {"menu_hippo_splash_1", 0.5, 1.5, false, false},
    {"menu_hippo_splash_2", 0.5, 1.5, false, false},
};

const fs::path Folder = fs::path(SORTING_GAME_GENERATED_RESOURCES) / "Sounds";

// A file that cannot be opened gives an empty vector and no error here, so callers have to notice
// the missing sound themselves.
std::vector<std::byte> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

// Music and ambience are Ogg Vorbis (the game streams them); effects are WAV.
std::string FileName(const Expected& e) { return std::string(e.name) + (e.music ? ".ogg" : ".wav"); }

// Every sample of a clip, streamed or not, read as the game plays it.
std::vector<std::int16_t> AllSamples(const std::shared_ptr<const engine::AudioClip>& clip) {
    auto stream = engine::AudioStream::Open(clip);
    if (!stream) return {};
    // The buffer is sized in samples (frames times channels), while Read takes and returns frames;
    // hence the multiplication when the result is trimmed to what was really read.
    std::vector<std::int16_t> out(static_cast<std::size_t>(clip->GetFrameCount() * clip->GetChannels()));
    out.resize(stream->Read(out.data(), static_cast<std::size_t>(clip->GetFrameCount()), false) *
               static_cast<std::size_t>(clip->GetChannels()));
    return out;
}

// One channel as floats in [-1, 1].
std::vector<double> Channel(const engine::AudioClip& clip, const std::vector<std::int16_t>& s, int channel) {
    std::vector<double> out;
    // Samples are interleaved, so channel 1 of a stereo clip is found at 1, 3, 5 and so on.
    // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
    for (std::size_t i = static_cast<std::size_t>(channel); i < s.size(); i += static_cast<std::size_t>(clip.GetChannels()))
        out.push_back(s[i] / 32768.0);
    return out;
}

// The largest absolute value in [from, to). The end is clamped to the signal, so the default
// covers everything, and an empty range gives 0.
double Peak(const std::vector<double>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    double p = 0;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::abs(x[i]));
    return p;
}

// Root mean square over [from, to), with the end clamped like in Peak. The divisor is the clamped
// length, so a short last stretch is not diluted by samples that do not exist.
double Rms(const std::vector<double>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Amplitude to decibels relative to full scale: 1.0 gives 0 and 0.5 about -6. The floor of 1e-12
// makes digital silence -240 dB instead of minus infinity, which keeps comparisons and sums
// finite.
double Db(double v) { return 20 * std::log10(std::max(v, 1e-12)); }

// Loudness while it sounds: the RMS of the 50 ms stretches within 20 dB of the loudest one.
double ActiveRms(const std::vector<double>& x) {
    std::vector<double> power;
    // 2205 frames are 50 ms at 44100 Hz. Leaving out the quiet stretches keeps pauses and fading
    // tails from making a sparse sound look softer than it is heard.
    for (std::size_t at = 0; at < x.size(); at += 2205) {
        const double r = Rms(x, at, at + 2205);
        power.push_back(r * r);
    }
    // Needs a signal with at least one sample, because the result of max_element is dereferenced.
    // The values are powers, so the 20 dB range below is a factor of 0.01, not 0.1. The loudest
    // stretch passes its own threshold, so n is at least 1.
    const double loudest = *std::max_element(power.begin(), power.end());
    double sum = 0;
    int n = 0;
    for (double p : power)
        if (p >= loudest * 0.01) {
            sum += p;
            ++n;
        }
    return std::sqrt(sum / n);
}

// The value at rank q of the sorted data, rounded down to an existing element: for 1001 values and
// q = 0.999 it is element 999, the second largest. The vector is taken by value because sorting
// must not disturb the caller's order.
double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// In-place radix-2 Fourier transform without scaling. The size must be a power of two, since both
// the reordering and the doubling of len rely on it.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order. j counts upwards with its carry running from the
    // top bit down: for n = 8 it goes 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j exchanges each
    // pair once; without that test the second visit would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges neighbouring transforms of length len / 2 into ones of length len. wk steps through
    // the roots of unity, and both outputs of a butterfly need the old inputs, which is why u and
    // v are copied before a is overwritten.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Average power per frequency bin (Hann-windowed frames of N, a power of two).
std::vector<double> Spectrum(const std::vector<double>& x, std::size_t N = 2048) {
    std::vector<double> power(N / 2, 0);
    // Frames do not overlap, and an incomplete one at the end is dropped: 5000 samples with N =
    // 2048 give frames at 0 and 2048. A clip shorter than N still gets one frame, padded with
    // zeros; a 0.3 s effect has 13230 samples, fewer than the 16384 the key test asks for.
    for (std::size_t start = 0; start + N <= std::max(x.size(), N); start += N) {
        std::vector<std::complex<double>> frame(N);
        for (std::size_t i = 0; i < N; ++i) {
            // The window fades each frame to zero at its edges. Cutting the signal abruptly would
            // smear energy into distant bins and upset the checks on high frequencies and on key.
            const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / N);
            frame[i] = start + i < x.size() ? x[start + i] * w : 0;
        }
        Fft(frame);
        // The input is real, so the upper half of the transform mirrors the lower and is left out.
        // Powers are added up over the frames, so only ratios between bins are meaningful, and the
        // tests use nothing else.
        for (std::size_t k = 0; k < N / 2; ++k) power[k] += std::norm(frame[k]);
    }
    return power;
}

// A table row with its decoded clip and one vector of samples per channel. When decoding failed,
// clip is null and channels is empty, so a test has to assert the clip before it indexes channels.
struct Heard {
    Expected expected;
    std::shared_ptr<engine::AudioClip> clip;
    std::vector<std::vector<double>> channels;
};

// Decodes the whole table on the first call and keeps it for the rest of the process, so the tests
// share one copy and must treat it as read-only. Failed clips are kept in the list too, so that a
// test can report them by name.
const std::vector<Heard>& AllSounds() {
    static const std::vector<Heard> heard = [] {
        std::vector<Heard> out;
        engine::Log log;
        log.SetEcho(false);
        for (const Expected& e : Sounds) {
            Heard h{e, engine::AudioClip::Decode(e.name, ReadBytes(Folder / FileName(e)), log), {}};
            if (h.clip) {
                const std::vector<std::int16_t> samples = AllSamples(h.clip);
                for (int c = 0; c < h.clip->GetChannels(); ++c) h.channels.push_back(Channel(*h.clip, samples, c));
            }
            out.push_back(std::move(h));
        }
        return out;
    }();
    return heard;
}

} // namespace

TEST(GeneratedSounds, EveryNameExistsWithItsFormatAndLength) {
    for (const Heard& h : AllSounds()) {
        SCOPED_TRACE(h.expected.name);
        ASSERT_TRUE(h.clip) << "missing or undecodable: " << (Folder / FileName(h.expected)).string();
        EXPECT_EQ(h.clip->IsStreamed(), h.expected.music) << "long tracks stream, effects are decoded once";
        // Compares the frames really read through the stream with the count the clip announces, so
        // a track that ends early is noticed.
        EXPECT_EQ(h.channels.empty() ? 0 : h.channels[0].size(), static_cast<std::size_t>(h.clip->GetFrameCount()));
        EXPECT_EQ(h.clip->GetSampleRate(), 44100);
        EXPECT_EQ(h.clip->GetChannels(), h.expected.music ? 2 : 1);
        EXPECT_GE(h.clip->GetLength(), h.expected.minSeconds - 1e-3);
        EXPECT_LE(h.clip->GetLength(), h.expected.maxSeconds + 1e-3);
    }
}

// Levels are checked per channel for audibility, peak and offset, while the loudness comparison
// between sounds uses the first channel only. The effects' median is needed for the music limit,
// so that check has to wait until the whole table has been visited.
TEST(GeneratedSounds, AreAudibleNeverClipAndHaveNoOffset) {
    std::vector<double> effectRms, musicRms; // loudness, dBFS
    for (const Heard& h : AllSounds()) {
        SCOPED_TRACE(h.expected.name);
        ASSERT_TRUE(h.clip);
        for (const auto& x : h.channels) {
            EXPECT_GT(Db(Rms(x)), -40) << "too quiet to hear";
            EXPECT_LE(Db(Peak(x)), -1.0) << "peaks above -1 dBFS";
            double mean = 0;
            for (double v : x) mean += v;
            // A constant offset uses up headroom and makes a click where the sound starts or
            // stops. The limit of 0.005 is about -46 dBFS.
            EXPECT_LT(std::abs(mean / static_cast<double>(x.size())), 0.005) << "DC offset";
        }
        const double loudness = Db(ActiveRms(h.channels[0]));
        (h.expected.music ? musicRms : effectRms).push_back(loudness);
        if (!h.expected.music) {
            // Effects are about equally loud: none louder than the others, a sparse one
            // (the mouse's patter) a little quieter because its peaks set its level.
            EXPECT_LE(Db(Peak(h.channels[0])), -3.0 + 0.01);
            EXPECT_LE(loudness, -15.0 + 0.5);
            EXPECT_GE(loudness, -24.0) << "much quieter than the other effects";
        }
    }
    // Music sits well below the effects (and the game plays it at half volume on top).
    std::sort(effectRms.begin(), effectRms.end());
    // The median keeps one unusually loud or sparse effect from shifting the reference. With a
    // typical effect at -18 dBFS, each track has to stay below -24, which is about half the
    // amplitude.
    const double typicalEffect = effectRms[effectRms.size() / 2];
    for (double music : musicRms) EXPECT_LT(music, typicalEffect - 6);
}

TEST(GeneratedSounds, OneShotsStartAndEndSoftly) {
    for (const Heard& h : AllSounds()) {
        if (h.expected.loop) continue;
        SCOPED_TRACE(h.expected.name);
        ASSERT_TRUE(h.clip);
        const auto& x = h.channels[0];
        const double peak = Peak(x);
        // 88 frames are 2 ms at 44100 Hz. For a sound peaking at 0.5, nothing in the first or last
        // 2 ms may exceed 0.15. The clip must be at least this long for the subtraction below; the
        // shortest length in the table, 0.05 s, is 2205 frames.
        const std::size_t twoMs = 88;
        EXPECT_LE(std::abs(x.front()), 0.001);
        EXPECT_LE(std::abs(x.back()), 0.001);
        EXPECT_LE(Peak(x, 0, twoMs), 0.3 * peak) << "attack too sharp";
        EXPECT_LE(Peak(x, x.size() - twoMs), 0.3 * peak) << "cut off at the end";
    }
}

TEST(GeneratedSounds, LoopsJoinWithoutAJump) {
    for (const Heard& h : AllSounds()) {
        if (!h.expected.loop) continue;
        SCOPED_TRACE(h.expected.name);
        ASSERT_TRUE(h.clip);
        for (const auto& x : h.channels) {
            const std::size_t n = x.size();
            // step holds the change between neighbouring samples, bend the change of that change.
            // A join can be small in value and still click because the slope turns: 0.01, 0.02,
            // 0.01 has ordinary steps but a bend of 0.02, where a straight ramp has 0.
            std::vector<double> step(n - 1), bend(n - 2);
            for (std::size_t i = 0; i + 1 < n; ++i) step[i] = std::abs(x[i + 1] - x[i]);
            for (std::size_t i = 1; i + 1 < n; ++i) bend[i - 1] = std::abs(x[i + 1] - 2 * x[i] + x[i - 1]);
            // Two steps of 16-bit resolution, so that rounding alone cannot fail a very smooth or
            // quiet loop.
            const double lsb = 2.0 / 32768;
            // The join (last sample to first) is an ordinary step of the waveform...
            EXPECT_LE(std::abs(x[0] - x[n - 1]), Percentile(step, 0.999) + lsb);
            // Two bends straddle the join, one centred on the first sample and one on the last,
            // and each takes a neighbour from the other end of the clip.
            EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), Percentile(bend, 0.999) + lsb);
            EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), Percentile(bend, 0.999) + lsb);
            // ...and the level carries on across it: the last quarter second is no quieter than
            // the quietest moment inside the track, so the loop neither fades nor pauses.
            if (h.expected.music) {
                // A quarter of a second. The search skips one window at either end, so the edges
                // are compared only with the inside of the track. Starting from 0 dB works because
                // the samples lie within full scale and no window can be louder.
                const std::size_t window = 11025;
                double quietest = 0;
                for (std::size_t at = window; at + 2 * window <= n; at += window / 4)
                    quietest = std::min(quietest, Db(Rms(x, at, at + window)));
                EXPECT_GE(Db(Rms(x, n - window)), quietest - 3.0);
                EXPECT_GE(Db(Rms(x, 0, window)), quietest - 3.0);
            }
        }
    }
}

TEST(GeneratedSounds, NothingIsShrill) {
    for (const Heard& h : AllSounds()) {
        SCOPED_TRACE(h.expected.name);
        ASSERT_TRUE(h.clip);
        const std::vector<double> power = Spectrum(h.channels[0]);
        // Bins are about 21.5 Hz wide, so the energy above 11 kHz starts at bin 511. Bin 0 is
        // skipped because it holds the constant offset, which is not a pitch.
        const double binHz = 44100.0 / 2048;
        double total = 0, high = 0, weighted = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * binHz;
            total += power[k];
            weighted += power[k] * hz;
            if (hz > 11000) high += power[k];
        }
        ASSERT_GT(total, 0);
        EXPECT_LT(high / total, 0.01) << "energy above 11 kHz";
        // The power-weighted mean frequency: equal power at 500 and 1500 Hz gives 1000.
        const double centroid = weighted / total;
        EXPECT_GT(centroid, 80);
        EXPECT_LT(centroid, 5000) << "too bright for a child's ears";
    }
}

TEST(GeneratedSounds, TunesStayInTheirKey) {
    // The tracks carried by a tune (not by water or wind) put nearly all their pitched energy
    // on the notes of C major; a random or out-of-tune track spreads it over all twelve.
    const std::vector<std::string> tuneful = {"menu_music",      "childroom_ambience", "space_ambience",
                                              "meadow_ambience", "circus_ambience",    "robots_garage_ambience",
                                              "right_answer",    "level_done",         "UFO_intro"};
    for (const Heard& h : AllSounds()) {
        if (std::find(tuneful.begin(), tuneful.end(), h.expected.name) == tuneful.end()) continue;
        SCOPED_TRACE(h.expected.name);
        ASSERT_TRUE(h.clip);
        // Bins fine enough (2.7 Hz) to tell neighbouring semitones apart from 200 Hz up.
        const std::vector<double> power = Spectrum(h.channels[0], 16384);
        const double binHz = 44100.0 / 16384;
        std::vector<double> chroma(12, 0);
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * binHz;
            if (hz < 200 || hz > 2500) continue;
            // Semitones from middle C, rounded to the nearest: 440 Hz gives 9 and 220 Hz gives -3.
            // The remainder of a negative number is negative in C++, so 12 is added and the
            // remainder taken again; both then land in class 9, the note A.
            const long pc = std::lround(12 * std::log2(hz / 261.6256));
            chroma[static_cast<std::size_t>(((pc % 12) + 12) % 12)] += power[k];
        }
        double inKey = 0, total = 0;
        for (int pc = 0; pc < 12; ++pc) {
            total += chroma[static_cast<std::size_t>(pc)];
            if (pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11)
                inKey += chroma[static_cast<std::size_t>(pc)];
        }
        ASSERT_GT(total, 0);
        // Energy spread evenly over the twelve classes would put only 7/12, about 0.58, in the
        // key.
        EXPECT_GT(inKey / total, 0.85);
    }
}

TEST(GeneratedSounds, TheSynthesiserIsDeterministicAndListsItsSounds) {
    std::string pattern = (fs::temp_directory_path() / "sorting-soundgen-XXXXXX").string();
    // mkdtemp replaces the X characters in the string it is given, so pattern has to be a writable
    // buffer of its own.
    const fs::path again = mkdtemp(pattern.data());
    const std::string command = std::string("\"") + SORTING_GAME_SOUNDGEN + "\" \"" + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const Expected& e : Sounds) {
        SCOPED_TRACE(e.name);
        const std::string file = FileName(e);
        EXPECT_EQ(ReadBytes(again / file), ReadBytes(Folder / file)) << "a second run wrote other samples";
    }
    std::error_code ec;
    fs::remove_all(again, ec);

    FILE* list = popen((std::string("\"") + SORTING_GAME_SOUNDGEN + "\" --list").c_str(), "r");
    ASSERT_TRUE(list);
    std::map<std::string, std::pair<double, double>> listed;
    char name[128];
    double seconds = 0, peak = 0;
    char line[512];
    // Lines that do not hold all three fields are skipped. The width 127 leaves room for the
    // terminating zero in name. The output is read to its end before pclose, which then waits for
    // the program and returns its exit status.
    while (std::fgets(line, sizeof line, list))
        if (std::sscanf(line, "%127s %lf s peak %lf dBFS", name, &seconds, &peak) == 3) listed[name] = {seconds, peak};
    // Each line: name, length, peak level (and loudness).
    EXPECT_EQ(pclose(list), 0);
    for (const Heard& h : AllSounds()) {
        SCOPED_TRACE(h.expected.name);
        // Checked first because operator[] on the map would quietly add a missing name with zeros.
        ASSERT_TRUE(listed.count(h.expected.name));
        EXPECT_NEAR(listed[h.expected.name].first, h.clip->GetLength(), 1e-3);
        double peak = 0;
        for (const auto& x : h.channels) peak = std::max(peak, Peak(x));
        // Ogg Vorbis is lossy: its peaks move by a fraction of a decibel.
        EXPECT_NEAR(listed[h.expected.name].second, Db(peak), h.expected.music ? 1.0 : 0.01);
    }
}

#endif
