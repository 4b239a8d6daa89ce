#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a child would have heard, one line per change.
struct AudioRecord {
    enum class Kind { Scheduled, Cancelled, Started, Stopped, Ended, Volume };
    Kind kind = Kind::Started;
    double time = 0;   // game time of the change (for Ended: when the clip ran out)
    std::string owner; // the audio source's object
    std::string clip;
    float volume = 1;
    bool loop = false;
    double delay = 0; // Scheduled: seconds until the start
};

// Plays nothing. Voices advance on game time and end at their clip's length unless they
// loop; every start, stop, volume change and delay is recorded for tests and --headless.
class SilentAudioDevice final : public AudioDevice {
public:
    std::string_view GetName() const override { return "silent"; }

    VoiceId OpenVoice(std::string_view owner) override;
    void CloseVoice(VoiceId voice, double now) override;
    void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset,
               double now) override;
    void Stop(VoiceId voice, double now) override;
    void SetVolume(VoiceId voice, float volume, double now) override;
    bool IsPlaying(VoiceId voice) const override;
    double GetTime(VoiceId voice, double now) const override;
    void Scheduled(VoiceId voice, const AudioClip& clip, double delay, double now) override;
    void ScheduleCancelled(VoiceId voice, double now) override;
    void Update(double now) override;

    const std::vector<AudioRecord>& GetRecords() const { return _records; }
    void ClearRecords() { _records.clear(); }
    // Records of one kind for one clip name (all clips when empty).
    std::vector<AudioRecord> Find(AudioRecord::Kind kind, std::string_view clip = {}) const;
    // Voices playing now.
    int PlayingCount() const;

private:
    struct Voice {
        std::string owner;
        std::shared_ptr<const AudioClip> clip;
        std::string scheduled; // clip of a pending delayed start
        double startTime = 0;
        double offset = 0;
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool open = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Record(AudioRecord::Kind kind, const Voice& v, double time, double delay = 0);

    std::vector<Voice> _voices;
    std::vector<AudioRecord> _records;
};

} // namespace engine
