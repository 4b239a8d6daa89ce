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

// A decoded sound: 16-bit interleaved samples (mono or stereo) at its own rate. Its length
// comes from the decoded sample count.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // Decodes WAV (any format SDL reads) or Ogg Vorbis, told apart by their first bytes.
    // Returns null, with one log line naming the file (or the clip), when they cannot be decoded.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::byte> bytes, Log& log,
                                             std::string_view fileName = {});

    const std::string& GetName() const { return _name; }
    int GetSampleRate() const { return _sampleRate; }
    int GetChannels() const { return _channels; }
    std::int64_t GetFrameCount() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    double GetLength() const { return static_cast<double>(GetFrameCount()) / _sampleRate; }
    const std::vector<std::int16_t>& GetSamples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _samples;
};

} // namespace engine
