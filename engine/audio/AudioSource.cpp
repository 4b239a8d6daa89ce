/*
 * Drives one device voice for one clip. The audio system is looked up and the voice opened when a
 * play first needs them, then both are kept; before that, settings are only stored and handed over
 * by the next start. _seek holds where that start begins and is used up by it. _scheduled marks a
 * pending delayed start, which AudioSystem carries out by calling StartDue at the end of a frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::System() {
    if (AudioSystem* s = _system.Get()) return s;
    _system = GetScene().FindObjectOfType<AudioSystem>(true);
    // The lookup is tried again on later calls, but the warning is given once.
    if (!_system && !_missingSystemLogged) {
        _missingSystemLogged = true;
        GetScene().GetLog().Warning("no AudioSystem in the scene; this audio source stays silent", GetName());
    }
    return _system.Get();
}

AudioDevice::VoiceId AudioSource::Voice() {
    AudioSystem* system = System();
    if (!system) return -1;
    if (_voice < 0) _voice = system->GetDevice().OpenVoice(GetName());
    return _voice;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    // Done while the old clip is still set; it also clears the set time and any pending start.
    if (_clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // Uses the cached system without a lookup; before the first voice, the volume goes out with
    // Start.
    if (_voice >= 0)
        if (AudioSystem* system = _system.Get()) system->GetDevice().SetVolume(_voice, _volume, system->Now());
}

void AudioSource::SetLoop(bool loop) { _loop = loop; }

double AudioSource::GetTime() const {
    AudioSystem* system = _system.Get();
    if (system && _voice >= 0 && system->GetDevice().IsPlaying(_voice))
        return system->GetDevice().GetTime(_voice, system->Now());
    return _seek;
}

void AudioSource::SetTime(double seconds) {
    const double length = _clip ? _clip->GetLength() : 0;
    _seek = std::clamp(seconds, 0.0, length);
    // A playing voice is moved by restarting it, as Play begins at _seek.
    if (IsPlaying()) Play();
}

void AudioSource::Play() {
    if (!_clip) return;
    const AudioDevice::VoiceId voice = Voice();
    if (voice < 0) return;
    AudioSystem& system = *_system.Get();
    if (_scheduled) {
        // AudioSystem may still list this source; EndOfFrame drops the entry once it sees the flag
        // cleared.
        _scheduled = false;
        system.GetDevice().ScheduleCancelled(voice, system.Now());
    }
    system.GetDevice().Start(voice, _clip, _volume, _loop, _seek, system.Now());
    _seek = 0;
}

void AudioSource::PlayDelayed(double seconds) {
    if (!_clip) return;
    if (seconds <= 0) {
        Play();
        return;
    }
    const AudioDevice::VoiceId voice = Voice();
    if (voice < 0) return;
    AudioSystem& system = *_system.Get();
    AudioDevice& device = system.GetDevice();
    if (_scheduled) device.ScheduleCancelled(voice, system.Now());
    // Stops the voice directly, because the source's own Stop would reset _seek and the delayed
    // start would lose its set time.
    device.Stop(voice, system.Now());
    _scheduled = true;
    // Calling again only moves this time: EndOfFrame reads it afresh and Schedule keeps one entry
    // for the source.
    _dueTime = system.Now() + seconds;
    device.Scheduled(voice, *_clip, seconds, system.Now());
    system.Schedule(*this);
}

void AudioSource::StartDue() {
    if (!_scheduled) return;
    _scheduled = false;
    if (!_clip || _voice < 0) return;
    AudioSystem* system = _system.Get();
    if (!system) return;
    system->GetDevice().Start(_voice, _clip, _volume, _loop, _seek, system->Now());
    _seek = 0;
}

void AudioSource::Stop() {
    _seek = 0;
    AudioSystem* system = _system.Get();
    if (!system || _voice < 0) {
        _scheduled = false;
        return;
    }
    if (_scheduled) {
        _scheduled = false;
        system->GetDevice().ScheduleCancelled(_voice, system->Now());
    }
    system->GetDevice().Stop(_voice, system->Now());
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = _system.Get();
    return system && _voice >= 0 && system->GetDevice().IsPlaying(_voice);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (AudioSystem* system = _system.Get(); system && _voice >= 0) system->GetDevice().CloseVoice(_voice, system->Now());
    _voice = -1;
}

} // namespace engine
