/*
 * Encodes a half-second stereo tone in memory, decodes it and checks format, length and the pitch
 * of each channel, then checks that a truncated copy is refused with one log line naming the file.
 * Different pitches left and right would reveal swapped or mixed channels.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/OggEncode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// How many times the signal crosses zero upwards, per second.
double Frequency(const std::vector<std::int16_t>& samples, int channel, int rate) {
    int crossings = 0;
    // Compares each sample with the one two places earlier, the same channel's previous frame, so
    // this works for stereo only. 220 upward crossings in 0.5 s give 440 Hz.
    for (std::size_t i = 2 + static_cast<std::size_t>(channel); i < samples.size(); i += 2)
        if (samples[i - 2] < 0 && samples[i] >= 0) ++crossings;
    return crossings / (static_cast<double>(samples.size() / 2) / rate);
}

} // namespace

TEST(OggClip, DecodesToTheEncodedLengthChannelsAndPitch) {
    engine::Log log;
    log.SetEcho(false);
    const auto bytes = test::EncodeTone(22050, 11025);
    auto clip = engine::AudioClip::Decode("menu_music", bytes, log, "Sounds/menu_music.ogg");
    ASSERT_TRUE(clip) << (log.Lines().empty() ? "" : log.Lines()[0].message);
    EXPECT_EQ(clip->GetChannels(), 2);
    EXPECT_EQ(clip->GetSampleRate(), 22050);
    EXPECT_EQ(clip->GetFrameCount(), 11025);
    EXPECT_DOUBLE_EQ(clip->GetLength(), 0.5);
    EXPECT_NEAR(Frequency(clip->GetSamples(), 0, 22050), 440, 10);
    EXPECT_NEAR(Frequency(clip->GetSamples(), 1, 22050), 880, 10);
    EXPECT_TRUE(log.Lines().empty());

    // The same stream cut short is reported with the file's name, not decoded into noise.
    log.Clear();
    const std::vector<std::byte> cut(bytes.begin(), bytes.begin() + 200);
    EXPECT_FALSE(engine::AudioClip::Decode("menu_music", cut, log, "Sounds/menu_music.ogg"));
    // The log was cleared before this decode, so the single line belongs to the failure.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].message.find("Sounds/menu_music.ogg"), std::string::npos);
}
