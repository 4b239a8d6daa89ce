// Long tracks are streamed: decoded while they play, and a loop wraps from the last frame to
// the first with nothing lost, repeated or inserted, both when read and when heard through
// SDL_mixer (captured by SDL's file-writing output).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/OggEncode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One pass over the whole clip, read in one go.
std::vector<std::int16_t> ReadOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    auto stream = engine::AudioStream::Open(clip);
    EXPECT_TRUE(stream);
    if (!stream) return {};
    const auto frames = static_cast<std::size_t>(clip->GetFrameCount());
    std::vector<std::int16_t> out((frames + 100) * static_cast<std::size_t>(clip->GetChannels()));
    out.resize(stream->Read(out.data(), frames + 100, false) * static_cast<std::size_t>(clip->GetChannels()));
    std::int16_t more[64];
    EXPECT_EQ(stream->Read(more, 32 / clip->GetChannels(), false), 0u) << "a stream that does not loop stops";
    return out;
}

// The first sample (counted in samples, not frames) where `got` differs from the clip looped
// from `startFrame`; -1 when they agree.
long FirstDifference(const std::vector<std::int16_t>& got, const std::vector<std::int16_t>& once, std::size_t startFrame,
                     int channels) {
    const std::size_t start = startFrame * static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != once[(start + i) % once.size()]) return static_cast<long>(i);
    return -1;
}

std::shared_ptr<engine::AudioClip> Decode(const char* name, const std::vector<std::byte>& bytes) {
    engine::Log log;
    log.SetEcho(false);
    auto clip = engine::AudioClip::Decode(name, bytes, log);
    EXPECT_TRUE(clip) << (log.Lines().empty() ? "" : log.Lines()[0].message);
    return clip;
}

} // namespace

TEST(AudioStream, LongOggTracksStayCompressedAndShortOnesAreDecoded) {
    const auto longBytes = test::EncodeTone(22050, 22050 * 9);
    const auto longClip = Decode("menu_music", longBytes);
    const auto shortClip = Decode("item_in", test::EncodeTone(22050, 22050));
    ASSERT_TRUE(longClip && shortClip);
    EXPECT_TRUE(longClip->IsStreamed());
    EXPECT_TRUE(longClip->GetSamples().empty());
    EXPECT_EQ(longClip->GetFrameCount(), 22050 * 9);
    EXPECT_DOUBLE_EQ(longClip->GetLength(), 9.0);
    EXPECT_LE(longClip->GetEncoded()->size(), longBytes.size());
    EXPECT_FALSE(shortClip->IsStreamed());
    EXPECT_EQ(shortClip->GetFrameCount(), 22050);
    // Streamed or decoded, a pass reads every frame of the clip, and the streamed one the
    // same samples a whole decode gives.
    EXPECT_EQ(ReadOnce(longClip).size(), static_cast<std::size_t>(22050 * 9 * 2));
    EXPECT_EQ(ReadOnce(shortClip), shortClip->GetSamples());
}

TEST(AudioStream, ALoopJoinsWithoutAGapInAnyPieceSize) {
    const auto streamed = Decode("menu_music", test::EncodeTone(22050, 22050 * 9));
    const auto decoded = Decode("tower_mouse_run", test::EncodeTone(22050, 11025));
    ASSERT_TRUE(streamed && decoded);
    for (const auto& clip : {streamed, decoded}) {
        const std::vector<std::int16_t> once = ReadOnce(clip);
        const auto frames = static_cast<std::size_t>(clip->GetFrameCount());
        ASSERT_EQ(once.size(), frames * 2);
        for (const std::size_t piece : {std::size_t{997}, std::size_t{4096}, frames + 3}) {
            SCOPED_TRACE(clip->GetName() + ", pieces of " + std::to_string(piece));
            auto stream = engine::AudioStream::Open(clip);
            ASSERT_TRUE(stream);
            // From a third of a second before the end, through two joins.
            const std::size_t start = frames - 7350;
            ASSERT_TRUE(stream->Seek(static_cast<std::int64_t>(start)));
            std::vector<std::int16_t> heard;
            std::vector<std::int16_t> buffer(piece * 2);
            while (heard.size() < (2 * frames + 7350) * 2) {
                ASSERT_EQ(stream->Read(buffer.data(), piece, true), piece) << "a loop always fills its piece";
                heard.insert(heard.end(), buffer.begin(), buffer.end());
            }
            EXPECT_EQ(FirstDifference(heard, once, start, 2), -1);
        }
    }
}

TEST(AudioStream, TheMixerPlaysAStreamedLoopSeamlessly) {
    const auto clip = Decode("menu_music", test::EncodeTone(44100, 44100 * 8 + 3000));
    ASSERT_TRUE(clip && clip->IsStreamed());
    const std::vector<std::int16_t> once = ReadOnce(clip);
    const auto frames = static_cast<std::size_t>(clip->GetFrameCount());
    // SDL's disk output writes what the mixer makes to a file, a millisecond per buffer.
    const std::string capture = (std::filesystem::temp_directory_path() /
                                 ("sorting-stream-" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    std::string why;
    auto mixer = engine::SdlMixerAudioDevice::Open(why);
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(name);
    ASSERT_TRUE(mixer) << why;

    const auto voice = mixer->OpenVoice("music");
    // A quarter second before the end, so the join comes soon.
    const double offset = static_cast<double>(frames - 11025) / 44100;
    mixer->Start(voice, clip, 1.0f, true, offset, 0);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    // The output ran before the start; two seconds of stereo after it are plenty.
    std::error_code ec;
    const std::uintmax_t enough = std::filesystem::file_size(capture, ec) + 2 * 44100 * 4;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::file_size(capture, ec) < enough && std::chrono::steady_clock::now() < until) {
        mixer->Update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(mixer->IsPlaying(voice)) << "a loop goes on";
    mixer.reset();

    std::ifstream in(capture, std::ios::binary);
    std::vector<char> raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(capture, ec);
    std::vector<std::int16_t> heard(raw.size() / 2);
    std::memcpy(heard.data(), raw.data(), heard.size() * 2);
    // What plays before the start is silence; the clip starts at its seek point.
    const auto first = std::find_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(first, heard.end()) << "nothing was heard";
    const std::size_t start = frames - 11025;
    ASSERT_TRUE(once[start * 2] != 0 || once[start * 2 + 1] != 0) << "the seek point must be audible to be found";
    std::size_t lead = static_cast<std::size_t>(first - heard.begin());
    lead -= lead % 2;
    std::vector<std::int16_t> played(heard.begin() + static_cast<std::ptrdiff_t>(lead), heard.end());
    ASSERT_GE(played.size(), 44100u * 2) << "less than a second was captured";
    played.resize(44100 * 2);
    // Full volume mixes the samples unchanged: what was heard is the clip's end, then its start.
    EXPECT_EQ(FirstDifference(played, once, start, 2), -1);
}
