/*
 * Turns the bytes of a sound file into a clip of 16-bit interleaved samples, or keeps long Vorbis
 * data compressed for decoding during play. Decode picks a decoder by the leading magic; a decoder
 * that fails logs one error and returns null. When a Vorbis range starts later than its stream,
 * the frames just before it become a lead-in, which the clip's last frames fade into. A short clip
 * gets that fade once while decoding, a streamed one gets it through BlendTowardsStart as its
 * frames are read.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisMemoryFile.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int MaxChannels = 2;

// Linear, reaching the lead-in one frame before the start, which then follows it.
std::int16_t Blend(std::int16_t sample, std::int16_t lead, std::int64_t into, std::int64_t frames) {
    // With 256 frames the weight of the lead-in runs from 1/256 at into 0 to exactly 1 at into
    // 255; frames must not be 0.
    const double w = static_cast<double>(into + 1) / static_cast<double>(frames);
    return static_cast<std::int16_t>(std::lround((1 - w) * sample + w * lead));
}

std::shared_ptr<AudioClip> DecodeVorbis(std::string name, std::span<const std::byte> bytes, Log& log,
                                        const std::string& label) {
    VorbisMemoryFile file(bytes);
    if (!file.IsOpen()) {
        log.Error("audio clip " + label + ": not a readable Ogg Vorbis stream");
        return nullptr;
    }
    const int channels = file.Channels();
    const int rate = file.SampleRate();
    const VorbisMemoryFile::Range range = file.PlayedRange();
    const std::int64_t frames = range.length;
    if (channels < 1 || channels > MaxChannels || rate <= 0 || frames <= 0) {
        log.Error("audio clip " + label + ": damaged or unsupported Ogg Vorbis data");
        return nullptr;
    }
    const auto frameSamples = static_cast<std::size_t>(channels);
    auto readFrames = [&file, frameSamples](std::vector<std::int16_t>& out) {
        std::size_t at = 0;
        while (at < out.size()) {
            const long n = file.Read(out.data() + at, (out.size() - at) * sizeof(std::int16_t));
            // A clean end keeps the whole frames read so far; a negative result, an error, counts
            // as nothing read, so a broken short clip is refused rather than cut.
            if (n <= 0) return n == 0 ? at - at % frameSamples : 0;
            at += static_cast<std::size_t>(n) / sizeof(std::int16_t);
        }
        return at;
    };
    std::vector<std::int16_t> leadIn;
    // Neither more frames than exist before the range nor more than the clip holds: a range
    // starting at frame 100 gets a blend of at most 100.
    const std::int64_t blend = std::min<std::int64_t>({AudioClip::LoopBlendFrames, range.first, frames});
    if (range.first > 0 && blend > 0) {
        leadIn.resize(static_cast<std::size_t>(blend) * frameSamples);
        // The lead-in is optional: when it cannot be read in full it is dropped and the clip loads
        // without the fade.
        if (!file.Seek(range.first - blend) || readFrames(leadIn) != leadIn.size()) leadIn.clear();
    }
    // The lead-in read moved the position, and may have failed halfway, so the range's start is
    // sought again.
    if (!file.Seek(range.first)) {
        log.Error("audio clip " + label + ": damaged or unsupported Ogg Vorbis data");
        return nullptr;
    }
    // At 44100 Hz the limit is 8 * 44100 = 352800 frames.
    if (static_cast<double>(frames) >= AudioClip::StreamFromSeconds * rate) {
        // Long tracks stay compressed; the headers and the stream's end were read above, so
        // its length is known and the data is whole to its last page.
        auto encoded = std::make_shared<const std::vector<std::byte>>(bytes.begin(), bytes.end());
        auto clip = std::make_shared<AudioClip>(std::move(name), rate, channels, range.first, frames,
                                                std::move(encoded));
        clip->SetLoopLeadIn(std::move(leadIn));
        return clip;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * frameSamples);
    samples.resize(readFrames(samples));
    if (samples.empty()) {
        log.Error("audio clip " + label + ": damaged or unsupported Ogg Vorbis data");
        return nullptr;
    }
    // Decoded whole, the end is blended once here.
    const auto decodedFrames = static_cast<std::int64_t>(samples.size() / frameSamples);
    // The fade ends at the last frame really decoded, which may lie before the promised length;
    // with fewer frames than blend the index would go below zero.
    if (!leadIn.empty() && decodedFrames >= blend)
        for (std::int64_t i = 0; i < blend; ++i)
            for (std::size_t c = 0; c < frameSamples; ++c) {
                auto& s = samples[static_cast<std::size_t>(decodedFrames - blend + i) * frameSamples + c];
                s = Blend(s, leadIn[static_cast<std::size_t>(i) * frameSamples + c], i, blend);
            }
    return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::byte> bytes, Log& log,
                                     const std::string& label) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &data, &length)) {
        log.Error("audio clip " + label + ": cannot decode the WAV data (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (length == 0 || !data) { // a header alone: SDL may hand back no buffer at all
        SDL_FreeWAV(data);
        log.Error("audio clip " + label + ": the WAV data holds no samples");
        return nullptr;
    }
    // More than two channels are mixed down to stereo; the rate stays as it is, so only sample
    // format and channel count are converted.
    const int channels = std::clamp<int>(format.channels, 1, MaxChannels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                          format.freq) < 0) {
        SDL_FreeWAV(data);
        log.Error("audio clip " + label + ": unsupported WAV sample format (" + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, length
    // times len_mult.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        log.Error("audio clip " + label + ": cannot convert the WAV samples (" + SDL_GetError() + ")");
        return nullptr;
    }
    const std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> samples(outBytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    // Drops a trailing half frame, so the sample count stays a multiple of the channels.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    if (samples.empty()) {
        log.Error("audio clip " + label + ": the WAV data holds no samples");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), format.freq, channels, std::move(samples));
}

bool StartsWith(std::span<const std::byte> bytes, const char* magic) {
    const std::size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

} // namespace

// A rate of 0 or less becomes 44100 and the channels stay within 1 and 2, so GetLength and
// GetFrameCount never divide by zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate > 0 ? sampleRate : 44100), _channels(std::clamp(channels, 1, 2)),
      _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::int64_t first, std::int64_t frames,
                     std::shared_ptr<const std::vector<std::byte>> encoded)
    : _name(std::move(name)), _sampleRate(sampleRate > 0 ? sampleRate : 44100), _channels(std::clamp(channels, 1, 2)),
      _first(std::max<std::int64_t>(first, 0)), _frames(std::max<std::int64_t>(frames, 0)), _encoded(std::move(encoded)) {}

// In a clip of 1000 frames with a lead-in of 256, frame 743 is returned unchanged, frame 744 takes
// 1/256 of the lead-in and frame 999 is the lead-in's last frame.
std::int16_t AudioClip::BlendTowardsStart(std::int64_t frame, int channel, std::int16_t sample) const {
    const auto blend = static_cast<std::int64_t>(_leadIn.size()) / _channels;
    const std::int64_t into = frame - (GetFrameCount() - blend); // 0 .. blend-1 over the last frames
    if (blend == 0 || into < 0 || into >= blend) return sample;
    return Blend(sample,
                 _leadIn[static_cast<std::size_t>(into) * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(channel)],
                 into, blend);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::byte> bytes, Log& log,
                                             std::string_view fileName) {
    // A copy, since name is moved into the decoder that also gets the label.
    const std::string label = fileName.empty() ? name : std::string(fileName);
    if (StartsWith(bytes, "OggS")) return DecodeVorbis(std::move(name), bytes, log, label);
    if (StartsWith(bytes, "RIFF")) return DecodeWav(std::move(name), bytes, log, label);
    log.Error("audio clip " + label + ": neither WAV nor Ogg Vorbis data");
    return nullptr;
}

} // namespace engine
