/*
 * Works out playback from the `now` that callers pass in and appends a record for changes, without
 * making a sound. Voices are slots in one vector, a VoiceId is the slot's index, and the private
 * Find turns it into a pointer, or null for a closed or out-of-range id, on which calls change
 * nothing. Start and Stop switch a voice directly. Update must be called as time passes, because
 * it alone ends a clip that has run out; until then IsPlaying stays true.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are sums of doubles; a clip that ends "on" a frame boundary ends in that frame.
constexpr double Epsilon = 1e-9;
} // namespace

// The pointer goes into _voices, so it holds only until OpenVoice grows the vector.
SilentAudioDevice::Voice* SilentAudioDevice::Find(VoiceId voice) {
    const bool open = voice >= 0 && voice < static_cast<VoiceId>(_voices.size()) && _voices[static_cast<std::size_t>(voice)].open;
    return open ? &_voices[static_cast<std::size_t>(voice)] : nullptr;
}

const SilentAudioDevice::Voice* SilentAudioDevice::Find(VoiceId voice) const {
    const bool open = voice >= 0 && voice < static_cast<VoiceId>(_voices.size()) && _voices[static_cast<std::size_t>(voice)].open;
    return open ? &_voices[static_cast<std::size_t>(voice)] : nullptr;
}

void SilentAudioDevice::Record(AudioRecord::Kind kind, const Voice& v, double time, double delay) {
    _records.push_back({kind, time, v.owner, v.clip ? v.clip->GetName() : std::string(), v.volume, v.loop, delay});
}

// Takes the first closed slot before growing the vector: with slots 0 to 2 and 1 closed, the next
// id is 1. A caller must therefore forget an id once it has closed it, as the id may come to name
// another owner's voice.
AudioDevice::VoiceId SilentAudioDevice::OpenVoice(std::string_view owner) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.open; });
    if (it == _voices.end()) it = _voices.insert(_voices.end(), Voice{});
    *it = Voice{};
    it->owner = owner;
    it->open = true;
    return static_cast<VoiceId>(it - _voices.begin());
}

void SilentAudioDevice::CloseVoice(VoiceId voice, double now) {
    if (Voice* v = Find(voice)) {
        // Must come before the reset, which clears the owner and clip that the Stopped record
        // copies.
        if (v->playing) Stop(voice, now);
        *v = Voice{};
    }
}

void SilentAudioDevice::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                              double offset, double now) {
    Voice* v = Find(voice);
    if (!v || !clip) return;
    // Done while v->clip is still the old clip, so a restart records Stopped under the old name,
    // then Started under the new one.
    if (v->playing) Stop(voice, now);
    v->clip = std::move(clip);
    v->volume = volume;
    v->loop = loop;
    v->startTime = now;
    v->offset = std::clamp(offset, 0.0, v->clip->GetLength());
    v->playing = true;
    Record(AudioRecord::Kind::Started, *v, now);
}

void SilentAudioDevice::Stop(VoiceId voice, double now) {
    Voice* v = Find(voice);
    if (!v || !v->playing) return;
    v->playing = false;
    Record(AudioRecord::Kind::Stopped, *v, now);
}

void SilentAudioDevice::SetVolume(VoiceId voice, float volume, double now) {
    Voice* v = Find(voice);
    if (!v || v->volume == volume) return;
    v->volume = volume;
    if (v->playing) Record(AudioRecord::Kind::Volume, *v, now);
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

double SilentAudioDevice::GetTime(VoiceId voice, double now) const {
    const Voice* v = Find(voice);
    if (!v || !v->playing) return 0;
    const double length = v->clip->GetLength();
    // An offset of 1.5 read 3 seconds after the start gives 4.5; in a 2-second clip that is 0.5
    // when looping and 2 when not.
    const double t = v->offset + std::max(0.0, now - v->startTime);
    if (v->loop) return length > 0 ? std::fmod(t, length) : 0;
    return std::min(t, length);
}

// Only notes the name and the delay; the caller still has to call Start. The name is kept apart
// from v->clip, which may hold a clip played earlier.
void SilentAudioDevice::Scheduled(VoiceId voice, const AudioClip& clip, double delay, double now) {
    if (Voice* v = Find(voice)) {
        v->scheduled = clip.GetName();
        _records.push_back({AudioRecord::Kind::Scheduled, now, v->owner, v->scheduled, v->volume, v->loop, delay});
    }
}

void SilentAudioDevice::ScheduleCancelled(VoiceId voice, double now) {
    if (Voice* v = Find(voice)) {
        _records.push_back({AudioRecord::Kind::Cancelled, now, v->owner, v->scheduled, v->volume, v->loop, 0});
        v->scheduled.clear();
    }
}

void SilentAudioDevice::Update(double now) {
    for (Voice& v : _voices) {
        if (!v.open || !v.playing || v.loop) continue;
        // Counted from the start, not from this call: a 2-second clip started at 10 with offset
        // 0.5 is recorded as ended at 11.5 even if Update first runs at 11.6.
        const double end = v.startTime + (v.clip->GetLength() - v.offset);
        if (now + Epsilon >= end) {
            v.playing = false;
            Record(AudioRecord::Kind::Ended, v, end);
        }
    }
}

std::vector<AudioRecord> SilentAudioDevice::Find(AudioRecord::Kind kind, std::string_view clip) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : _records)
        if (r.kind == kind && (clip.empty() || r.clip == clip)) out.push_back(r);
    return out;
}

int SilentAudioDevice::PlayingCount() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.open && v.playing; }));
}

} // namespace engine
