/*
 * Two readers behind one interface: one copies decoded samples, the other decodes Vorbis data as
 * it is asked for. Open picks between them, and Read loops over their ReadSome, seeking to frame 0
 * when a loop runs out. Both keep _at, the next frame within the clip, between 0 and the frame
 * count, so the number of frames left cannot go negative.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisMemoryFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

class PcmStream final : public AudioStream {
public:
    explicit PcmStream(std::shared_ptr<const AudioClip> clip) : AudioStream(std::move(clip)) {}

    bool Seek(std::int64_t frame) override {
        _at = std::clamp<std::int64_t>(frame, 0, _clip->GetFrameCount());
        return true;
    }

private:
    std::size_t ReadSome(std::int16_t* out, std::size_t frames) override {
        const auto channels = static_cast<std::size_t>(_clip->GetChannels());
        const auto left = static_cast<std::size_t>(_clip->GetFrameCount() - _at);
        const std::size_t n = std::min(frames, left);
        std::memcpy(out, _clip->GetSamples().data() + static_cast<std::size_t>(_at) * channels,
                    n * channels * sizeof(std::int16_t));
        _at += static_cast<std::int64_t>(n);
        return n;
    }

    std::int64_t _at = 0;
};

class VorbisStream final : public AudioStream {
public:
    // The base class is built first, so _clip is already set when _file takes the data from it.
    explicit VorbisStream(std::shared_ptr<const AudioClip> clip)
        : AudioStream(std::move(clip)), _file(*_clip->GetEncoded()) {}
    bool IsOpen() const { return _file.IsOpen(); }

    bool Seek(std::int64_t frame) override {
        // A seek gives a damaged stream another chance; ReadSome returns nothing until then.
        _damaged = false;
        _at = std::clamp<std::int64_t>(frame, 0, _clip->GetFrameCount());
        // A seek is exact to the frame: the join of a loop is as clean as the rest of it.
        if (_file.Seek(_clip->GetEncodedFirstFrame() + _at)) return true;
        _damaged = true;
        return false;
    }

private:
    std::size_t ReadSome(std::int16_t* out, std::size_t frames) override {
        if (_damaged) return 0;
        const auto channels = static_cast<std::size_t>(_clip->GetChannels());
        // The stream may go on past the clip (the other end of a loop, encoded around it).
        frames = std::min(frames, static_cast<std::size_t>(_clip->GetFrameCount() - _at));
        std::size_t done = 0;
        while (done < frames) {
            // One call may give fewer bytes than asked for, so reading goes on until the request
            // is met or the data ends.
            const long n = _file.Read(out + done * channels, (frames - done) * channels * sizeof(std::int16_t));
            if (n <= 0) {
                // Only a negative result is damage; 0 is the end of the data.
                _damaged = n < 0;
                break;
            }
            done += static_cast<std::size_t>(n) / (channels * sizeof(std::int16_t));
        }
        // Must come before _at moves on, as the fade depends on each frame's place in the clip.
        if (!_clip->GetLoopLeadIn().empty())
            for (std::size_t i = 0; i < done; ++i)
                for (std::size_t c = 0; c < channels; ++c) {
                    std::int16_t& s = out[i * channels + c];
                    s = _clip->BlendTowardsStart(_at + static_cast<std::int64_t>(i), static_cast<int>(c), s);
                }
        _at += static_cast<std::int64_t>(done);
        return done;
    }

    VorbisMemoryFile _file;
    std::int64_t _at = 0;
    bool _damaged = false;
};

} // namespace

std::unique_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return nullptr;
    if (!clip->IsStreamed()) return std::make_unique<PcmStream>(std::move(clip));
    auto stream = std::make_unique<VorbisStream>(std::move(clip));
    if (!stream->IsOpen() || !stream->Seek(0)) return nullptr;
    return stream;
}

// A looping read of 256 frames from frame 900 of 1000 takes 100, gets 0, seeks to the start and
// takes the other 156, all in one call.
std::size_t AudioStream::Read(std::int16_t* out, std::size_t frames, bool loop) {
    const auto channels = static_cast<std::size_t>(_clip->GetChannels());
    std::size_t done = 0;
    bool wrapped = false;
    while (done < frames) {
        const std::size_t n = ReadSome(out + done * channels, frames - done);
        done += n;
        if (n > 0) {
            wrapped = false;
            continue;
        }
        // At the end: a loop goes on from the first frame; twice in a row without a frame
        // read means there is nothing to play.
        if (!loop || wrapped || !Seek(0)) break;
        // Cleared by the next frames read, so a clip shorter than the request can wrap several
        // times.
        wrapped = true;
    }
    return done;
}

} // namespace engine
