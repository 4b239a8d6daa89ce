#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip at a time on its own voice. Volume changes are heard at once; a delayed
// play is kept here and started at the end of the first frame whose game time reaches it,
// and IsPlaying stays false until then. Disabling the source stops it.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& GetClip() const { return _clip; }
    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float GetVolume() const { return _volume; }
    void SetVolume(float volume); // clamped to [0, 1]
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop); // taken at the next start
    // Plays as soon as the source becomes active (when it has a clip by then).
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // Kept for callers that set it; sound is always 2D.
    float GetSpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

    // Seconds into the clip; while stopped, where the next Play starts.
    double GetTime() const;
    void SetTime(double seconds);

    // Starts the clip now, from the set time (0 unless set), restarting it if it plays.
    void Play();
    // Stops what plays and starts the clip after the given seconds of game time.
    void PlayDelayed(double seconds);
    // Stops the sound and calls off a pending delayed start.
    void Stop();
    bool IsPlaying() const;
    bool IsScheduled() const { return _scheduled; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioSystem* System();
    AudioDevice::VoiceId Voice();
    void StartDue();

    std::shared_ptr<const AudioClip> _clip;
    Ref<AudioSystem> _system;
    AudioDevice::VoiceId _voice = -1;
    float _volume = 1;
    float _spatialBlend = 0;
    double _seek = 0;
    double _dueTime = 0;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _scheduled = false;
    bool _missingSystemLogged = false;
};

} // namespace engine
