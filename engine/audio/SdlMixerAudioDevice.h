#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: one mixer channel per voice (the channel count grows as sources
// are added, so every source and the music have their own), volume applied at once.
// A streamed clip plays on its channel as a looping run of silence that a mixer effect
// overwrites with the clip's samples, decoded a buffer at a time on the audio thread.
class SdlMixerAudioDevice final : public AudioDevice {
public:
    // Null, with the reason in `why`, when no output device can be opened.
    static std::unique_ptr<SdlMixerAudioDevice> Open(std::string& why);
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    std::string_view GetName() const override { return "SDL_mixer"; }

    VoiceId OpenVoice(std::string_view owner) override;
    void CloseVoice(VoiceId voice, double now) override;
    void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset,
               double now) override;
    void Stop(VoiceId voice, double now) override;
    void SetVolume(VoiceId voice, float volume, double now) override;
    bool IsPlaying(VoiceId voice) const override;
    double GetTime(VoiceId voice, double now) const override;
    void Update(double now) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    // A clip in the device's own sample format, shared by every voice that plays it. A clip
    // already in that format (the stereo music) is played from its own samples, not copied.
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> owned;
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
        int frameBytes = 4;
    };
    struct Feed;
    struct FeedFree {
        void operator()(Feed* feed) const;
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip; // kept alive while its samples play
        Chunk chunk;
        std::unique_ptr<Feed, FeedFree> feed; // a streamed clip's decoder; only while it plays
        double startTime = 0;
        double offset = 0;
        bool loop = false;
        bool loopAfterOffset = false; // started mid-clip: the loop proper begins at the next end
        bool open = false;
    };

    SdlMixerAudioDevice(int frequency, std::uint16_t format, int channels);
    const Converted* Convert(const std::shared_ptr<const AudioClip>& clip);
    void PlayFrom(VoiceId voice, const Converted& pcm, double offset, bool loop);
    void Stream(VoiceId voice, double offset, bool loop);
    static void FeedEffect(int channel, void* stream, int length, void* feed);

    int _frequency;
    std::uint16_t _format;
    int _channels;
    int _allocated = 0;
    std::vector<Voice> _voices;
    std::map<const AudioClip*, Converted> _converted;
    std::vector<std::uint8_t> _silence; // what a streaming channel plays under its effect
};

} // namespace engine
