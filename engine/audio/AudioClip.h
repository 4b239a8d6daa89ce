#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// A sound: 16-bit interleaved samples (mono or stereo) at its own rate. Short sounds are
// decoded whole; long Ogg Vorbis tracks (music, ambience) keep only their compressed data and
// are decoded while they play (see AudioStream), so a track costs its file size, not 6 MB.
class AudioClip {
public:
    // Ogg Vorbis clips at least this long are streamed.
    static constexpr double StreamFromSeconds = 8.0;
    // Frames over which a marked loop's end blends into its start.
    static constexpr std::int64_t LoopBlendFrames = 256;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // A streamed clip: `frames` frames from frame `first` of `encoded` (Ogg Vorbis), decoded
    // as it plays.
    AudioClip(std::string name, int sampleRate, int channels, std::int64_t first, std::int64_t frames,
              std::shared_ptr<const std::vector<std::byte>> encoded);

    // Decodes WAV (any format SDL reads) or Ogg Vorbis, told apart by their first bytes.
    // Returns null, with one log line naming the file (or the clip), when they cannot be decoded.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::byte> bytes, Log& log,
                                             std::string_view fileName = {});

    const std::string& GetName() const { return _name; }
    int GetSampleRate() const { return _sampleRate; }
    int GetChannels() const { return _channels; }
    std::int64_t GetFrameCount() const {
        return _encoded ? _frames : static_cast<std::int64_t>(_samples.size()) / _channels;
    }
    double GetLength() const { return static_cast<double>(GetFrameCount()) / _sampleRate; }
    // The decoded samples; empty for a streamed clip.
    const std::vector<std::int16_t>& GetSamples() const { return _samples; }
    bool IsStreamed() const { return _encoded != nullptr; }
    // The Ogg Vorbis data of a streamed clip (null otherwise).
    const std::shared_ptr<const std::vector<std::byte>>& GetEncoded() const { return _encoded; }
    // Where the clip's first frame is in the encoded stream.
    std::int64_t GetEncodedFirstFrame() const { return _first; }
    // A marked loop's end, decoded from just before its start: the clip's last frames blend
    // into these, so the lossy coding of the two ends meets without a step. Empty otherwise.
    const std::vector<std::int16_t>& GetLoopLeadIn() const { return _leadIn; }
    void SetLoopLeadIn(std::vector<std::int16_t> leadIn) { _leadIn = std::move(leadIn); }
    // A clip frame's sample, blended into the lead-in over the clip's last frames.
    std::int16_t BlendTowardsStart(std::int64_t frame, int channel, std::int16_t sample) const;

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _samples;
    std::vector<std::int16_t> _leadIn;
    std::int64_t _first = 0;
    std::int64_t _frames = 0;
    std::shared_ptr<const std::vector<std::byte>> _encoded;
};

} // namespace engine
