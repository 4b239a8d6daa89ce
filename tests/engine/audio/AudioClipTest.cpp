/*
 * Checks that audio bytes decode to the right samples and that the audio devices start, stop and
 * fall back as expected. WAV files are built in memory by a small writer, so the expected rate,
 * channels and length follow from the numbers passed in. The device tests steer SDL through its
 * SDL_AUDIODRIVER environment variable, which has to be set before the device opens and is put
 * back or removed straight afterwards. The last test runs in real time, as SDL's dummy output
 * consumes samples at playing speed.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// A canonical PCM WAV file.
std::vector<std::byte> Wav(int rate, int channels, int bits, const std::vector<int>& samples) {
    std::vector<std::byte> out;
    // Writes the low byte first, as WAV requires. A negative sample keeps its two's complement
    // bits through the cast: -10000 in 16 bits is 0xd8f0 and goes out as f0 d8.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xff));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(t[i]));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * static_cast<std::uint32_t>(bits / 8);
    tag("RIFF");
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second; 22050 Hz stereo at 16 bits gives 88200.
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    tag("data");
    put(dataBytes, 4);
    for (int s : samples) put(static_cast<std::uint32_t>(s), bits / 8);
    return out;
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { log.SetEcho(false); }
    engine::Log log;
};

} // namespace

TEST_F(AudioClipTest, WavDecodesToItsSamplesAndLength) {
    std::vector<int> samples;
    // Two interleaved channels of 22050 samples each, so 44100 values make 22050 frames and one
    // second. The values stay between -10000 and 9999 and fit 16 bits.
    for (int i = 0; i < 22050 * 2; ++i) samples.push_back((i * 37) % 20000 - 10000);
    auto clip = engine::AudioClip::Decode("Sounds/item_pick", Wav(22050, 2, 16, samples), log);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "Sounds/item_pick");
    EXPECT_EQ(clip->GetChannels(), 2);
    EXPECT_EQ(clip->GetSampleRate(), 22050);
    EXPECT_EQ(clip->GetFrameCount(), 22050);
    EXPECT_DOUBLE_EQ(clip->GetLength(), 1.0);
    ASSERT_EQ(clip->GetSamples().size(), samples.size());
    // A sample now and then is enough to notice a shift or swapped channels, as neighbouring
    // values differ.
    for (std::size_t i = 0; i < samples.size(); i += 997) EXPECT_EQ(clip->GetSamples()[i], samples[i]);

    // 8-bit unsigned mono becomes 16-bit signed with the same length.
    auto eight = engine::AudioClip::Decode("eight", Wav(8000, 1, 8, std::vector<int>(4000, 255)), log);
    ASSERT_TRUE(eight);
    EXPECT_DOUBLE_EQ(eight->GetLength(), 0.5);
    // Unsigned 8-bit audio has its silence at 128, so 255 is close to the positive peak: (255 -
    // 128) * 256 = 32512.
    EXPECT_GT(eight->GetSamples()[100], 30000);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipTest, UndecodableBytesGiveNoClipAndOneLineNamingIt) {
    auto good = Wav(44100, 1, 16, std::vector<int>(1000, 5));
    // The 30 bytes of the truncated file end inside the format chunk, before any data header. The
    // header alone is well formed but holds no samples, which must count as undecodable too.
    const std::vector<std::pair<std::string, std::vector<std::byte>>> cases = {
        {"empty", {}},
        {"text", {std::byte{'h'}, std::byte{'i'}}},
        {"truncated wav", std::vector<std::byte>(good.begin(), good.begin() + 30)},
        {"wav header alone", Wav(44100, 1, 16, {})},
        {"ogg header then junk", [] {
             std::vector<std::byte> b(200, std::byte{7});
             std::memcpy(b.data(), "OggS", 4);
             return b;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(engine::AudioClip::Decode("Sounds/" + name, bytes, log), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find("Sounds/" + name), std::string::npos);
    }
}

TEST_F(AudioClipTest, MixerDeviceFallsBackToSilentWhenNoOutputOpens) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the pointer from getenv may no longer be valid after setenv.
    const std::string keep = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto device = engine::AudioDevice::Create(engine::AudioDeviceKind::Mixer, log);
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests would inherit the bogus driver.
    if (saved) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->GetName(), "silent");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("silent"));

    log.Clear();
    // Asking for the silent device directly is a choice and not a fallback, so nothing is logged.
    EXPECT_EQ(engine::AudioDevice::Create(engine::AudioDeviceKind::Silent, log)->GetName(), "silent");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipTest, MixerDevicePlaysStopsAndLoopsOnSdlsNullOutput) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto mixer = engine::SdlMixerAudioDevice::Open(why);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(mixer) << why;

    auto shortClip = engine::AudioClip::Decode("short", Wav(22050, 1, 16, std::vector<int>(2205, 1000)), log);
    // 8820 values in two channels are 4410 frames, 0.1 s at 44100 Hz, the same length as the short
    // clip. If the loop still plays when that one has ended, it has gone round.
    auto loopClip = engine::AudioClip::Decode("loop", Wav(44100, 2, 16, std::vector<int>(8820, 1000)), log);
    ASSERT_TRUE(shortClip && loopClip);
    std::vector<engine::AudioDevice::VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->OpenVoice("source" + std::to_string(i)));
    EXPECT_EQ(voices.back(), 39); // more sources than the first 32 channels

    mixer->Start(voices[0], shortClip, 1.0f, false, 0, 0);
    mixer->Start(voices[39], loopClip, 0.5f, true, 0.05, 0);
    mixer->Start(voices[5], loopClip, 0.5f, false, 0, 0);
    EXPECT_TRUE(mixer->IsPlaying(voices[0]));
    EXPECT_TRUE(mixer->IsPlaying(voices[39]));
    // Stopped without a fade, the voice must be reported as not playing right away, without an
    // Update in between.
    mixer->Stop(voices[5], 0);
    EXPECT_FALSE(mixer->IsPlaying(voices[5]));

    // The null output consumes samples in real time; the 0.1 s clip ends, the loop goes on.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer->IsPlaying(voices[0]) && std::chrono::steady_clock::now() < until) {
        mixer->Update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(mixer->IsPlaying(voices[0]));
    EXPECT_TRUE(mixer->IsPlaying(voices[39]));
    mixer->CloseVoice(voices[39], 0);
    EXPECT_FALSE(mixer->IsPlaying(voices[39]));
}
