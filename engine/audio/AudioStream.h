#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// Reads a clip's 16-bit samples a piece at a time: from memory for a decoded clip, by
// decoding its Ogg Vorbis data as it goes for a streamed one. A looping read wraps from the
// last frame straight to the first, so the join has neither a gap nor an extra frame.
// One stream is used from one thread at a time.
class AudioStream {
public:
    // Null when the clip's data cannot be opened.
    static std::unique_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip);
    virtual ~AudioStream() = default;

    const AudioClip& GetClip() const { return *_clip; }
    // Moves to a frame of the clip (clamped to its length); false when it cannot.
    virtual bool Seek(std::int64_t frame) = 0;
    // Fills `out` with up to `frames` interleaved frames of the clip's channels and returns
    // how many it wrote: all of them when looping, fewer at the end of the clip otherwise,
    // and fewer too on damaged data (which ends the stream).
    std::size_t Read(std::int16_t* out, std::size_t frames, bool loop);

protected:
    explicit AudioStream(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}
    // Up to `frames` frames from the current position; 0 at the end (or on damaged data).
    virtual std::size_t ReadSome(std::int16_t* out, std::size_t frames) = 0;

    std::shared_ptr<const AudioClip> _clip;
};

} // namespace engine
