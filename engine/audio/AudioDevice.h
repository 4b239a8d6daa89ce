#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class Log;

enum class AudioDeviceKind {
    Mixer,  // the speakers, through SDL_mixer
    Silent, // plays nothing; advances on game time and records what would be heard
};

// Where sound goes. One voice per audio source; voices play independently and at once.
// Every call carries the scene's game time (seconds), which the silent device runs on.
class AudioDevice {
public:
    using VoiceId = int;

    virtual ~AudioDevice() = default;

    // SDL_mixer for Mixer; when no output can be opened, the silent device, with one log line.
    static std::unique_ptr<AudioDevice> Create(AudioDeviceKind kind, Log& log);

    virtual std::string_view GetName() const = 0;

    // A voice for the named owner, kept until CloseVoice.
    virtual VoiceId OpenVoice(std::string_view owner) = 0;
    virtual void CloseVoice(VoiceId voice, double now) = 0;

    // Starts the clip from `offset` seconds, replacing what the voice played.
    virtual void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset,
                       double now) = 0;
    virtual void Stop(VoiceId voice, double now) = 0;
    virtual void SetVolume(VoiceId voice, float volume, double now) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip the voice is playing (0 when it is not).
    virtual double GetTime(VoiceId voice, double now) const = 0;

    // A start was scheduled after `delay` seconds, or such a start was called off. The
    // schedule itself is kept by the audio source; devices only hear about it.
    virtual void Scheduled(VoiceId /*voice*/, const AudioClip& /*clip*/, double /*delay*/, double /*now*/) {}
    virtual void ScheduleCancelled(VoiceId /*voice*/, double /*now*/) {}

    // Once per frame, at its end: voices that reached the end of their clip stop playing.
    virtual void Update(double now) = 0;
};

} // namespace engine
