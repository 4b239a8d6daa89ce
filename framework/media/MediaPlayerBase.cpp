/*
 * Plays named sounds through one audio source per name, kept in NameSoundMap. A request goes
 * through LoadSound, which reuses the mapped source or loads the clip and lets CacheAudioClip add
 * a source to the root and register it. Immediate playback ends in InnerPlay and delayed playback
 * in DeferredSoundPlay; both ask GetIsMuted at that moment. A sound line is a series of delayed
 * plays whose start times are worked out in advance, and its shared list of names is the handle
 * for stopping it. The map holds Refs, so each use checks that the source still exists.
 */
#include "framework/media/MediaPlayerBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources-loader/ResourcesLoaderBase.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta {

MediaPlayerBase::MediaPlayerBase(engine::SceneObject& root, std::string soundsPath)
    : _root(root), _soundsPath(std::move(soundsPath)) {}

MediaPlayerBase::~MediaPlayerBase() = default;

// Unmuting resumes nothing; sounds stopped or refused while muted must be played again.
void MediaPlayerBase::SetIsMuted(bool muted) {
    if (muted) StopAllSounds();
    _isMuted = muted;
}

// A mapped source is reused only while it exists and has a clip; otherwise the clip is loaded
// again and CacheAudioClip replaces the entry. A reused source is not tuned again, so it keeps the
// loop and volume of its last use.
engine::AudioSource* MediaPlayerBase::LoadSound(const std::string& soundFileName) {
    if (auto it = NameSoundMap.find(soundFileName); it != NameSoundMap.end())
        if (engine::AudioSource* source = it->second.Get(); source && source->GetClip())
            return source;
    engine::AudioSource* source =
        CacheAudioClip(LoadAudioClip(_soundsPath + soundFileName), soundFileName);
    if (source) TuneAudioSource(*source, 1, false, false, 0);
    return source;
}

// The clip's name is the key, so a different clip with the same name gets the source already
// mapped.
engine::AudioSource*
MediaPlayerBase::LoadSound(const std::shared_ptr<engine::AudioClip>& audioClip) {
    if (!audioClip) return nullptr;
    if (auto it = NameSoundMap.find(audioClip->GetName()); it != NameSoundMap.end())
        if (engine::AudioSource* source = it->second.Get(); source && source->GetClip())
            return source;
    engine::AudioSource* source = CacheAudioClip(audioClip, audioClip->GetName());
    if (source) TuneAudioSource(*source, 1, false, false, 0);
    return source;
}

// Only std::invalid_argument becomes a silent sound; other exceptions reach the caller.
std::shared_ptr<engine::AudioClip> MediaPlayerBase::LoadAudioClip(const std::string& path) {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get();
    if (!loader) return nullptr;
    try {
        return loader->Load<engine::AudioClip>(path);
    } catch (const std::invalid_argument& e) {
        // The archive loader fails for a missing asset; the sound stays silent.
        loader->GetLog().Error(std::string("sound ") + path + ": " + e.what());
        return nullptr;
    }
}

// A null clip is accepted, and the source is still registered under the name. With the root gone,
// nothing is created and the map stays unchanged.
engine::AudioSource*
MediaPlayerBase::CacheAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip,
                                const std::string& soundFileName) {
    engine::SceneObject* root = _root.Get();
    if (!root) return nullptr;
    auto& source = root->AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(audioClip);
    // An empty name falls back to the clip's own name, so the entry can be found by it later.
    const std::string name =
        soundFileName.empty() && audioClip ? audioClip->GetName() : soundFileName;
    if (auto it = NameSoundMap.find(name); it != NameSoundMap.end()) {
        // A fresh source replaces the one whose clip did not load.
        if (engine::AudioSource* old = it->second.Get(); old && old != &source)
            root->GetScene().Destroy(*old);
        it->second = &source;
    } else {
        NameSoundMap.emplace(name, &source);
    }
    return &source;
}

void MediaPlayerBase::TuneAudioSource(engine::AudioSource& audioSource, float volume, bool autoPlay,
                                      bool isLooped, float panLevel) {
    audioSource.SetVolume(volume);
    audioSource.SetPlayOnAwake(autoPlay);
    audioSource.SetLoop(isLooped);
    audioSource.SetSpatialBlend(panLevel);
}

void MediaPlayerBase::StopSound(const std::string& soundFileName) {
    if (auto it = NameSoundMap.find(soundFileName); it != NameSoundMap.end())
        if (engine::AudioSource* source = it->second.Get()) source->Stop();
}

void MediaPlayerBase::StopSound(const std::shared_ptr<engine::AudioClip>& audioClip) {
    if (audioClip) StopSound(audioClip->GetName());
}

// The clip serves only to fill a missing entry; playback then goes by name and uses the mapped
// source.
void MediaPlayerBase::PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip,
                                bool isStopAllSounds, bool isLooped) {
    if (!audioClip) return;
    if (!NameSoundMap.contains(audioClip->GetName())) LoadSound(audioClip);
    PlaySound(audioClip->GetName(), isStopAllSounds, isLooped);
}

void MediaPlayerBase::PlaySound(const std::string& soundFileName, bool isStopAllSounds,
                                bool isLooped) {
    // Only a name new to the map is loaded here; one held without a clip is tried again by
    // LoadSound.
    if (!NameSoundMap.contains(soundFileName)) LoadSound(soundFileName);
    auto it = NameSoundMap.find(soundFileName);
    if (it == NameSoundMap.end()) return;
    engine::AudioSource* source = it->second.Get();
    // Stopping comes before starting because the map includes this source too. A name with no
    // entry has already returned above, leaving other sounds playing.
    if (isStopAllSounds) StopAllSounds();
    if (!source) return;
    source->SetLoop(isLooped);
    PlaySound(source);
}

void MediaPlayerBase::PlaySound(engine::AudioSource* audioSource) {
    if (!audioSource) return;
    // Rewinds so that a sound already playing starts over.
    audioSource->SetTime(0);
    InnerPlay(*audioSource);
}

void MediaPlayerBase::InnerPlay(engine::AudioSource& audioSource) {
    if (!GetIsMuted()) audioSource.Play();
}

// Muting is tested when the sound is scheduled, so one refused here does not start after a later
// unmute.
void MediaPlayerBase::DeferredSoundPlay(engine::AudioSource* audioSource, engine::TimeSpan timeSpan,
                                        bool isStopAllSounds) {
    if (!audioSource) return;
    if (isStopAllSounds) StopAllSounds();
    if (!GetIsMuted()) audioSource->PlayDelayed(timeSpan.count());
}

void MediaPlayerBase::StopAllSounds() {
    for (auto& [name, ref] : NameSoundMap)
        if (engine::AudioSource* source = ref.Get()) source->Stop();
    _soundLines.clear();
}

void MediaPlayerBase::DeferredSoundPlay(const std::string& soundFileName, engine::TimeSpan timeSpan,
                                        bool isStopAllSounds) {
    engine::AudioSource* source = LoadSound(soundFileName);
    // Returns before the stop, so a sound that cannot be loaded does not silence the others.
    if (!source || !source->GetClip()) return;
    DeferredSoundPlay(source, timeSpan, isStopAllSounds);
}

void MediaPlayerBase::DeferredSoundPlay(const std::string& soundFileName, int milliseconds,
                                        bool isStopAllSounds) {
    DeferredSoundPlay(soundFileName, engine::Milliseconds(milliseconds), isStopAllSounds);
}

MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(const std::vector<std::string>& sounds) {
    return PlaySoundsLine(engine::TimeSpan(0), OffsetTime, sounds);
}

MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(engine::TimeSpan startTimeOffset,
                                                           const std::vector<std::string>& sounds) {
    return PlaySoundsLine(startTimeOffset, OffsetTime, sounds);
}

// Each start time is the previous start plus that sound's length plus the offset. With start 0,
// offset 0.5 s and sounds of 2 s and 3 s, they begin at 0 and 2.5 s, and a third would begin at 6
// s.
MediaPlayerBase::SoundLine MediaPlayerBase::PlaySoundsLine(engine::TimeSpan startTimeOffset,
                                                           engine::TimeSpan offset,
                                                           const std::vector<std::string>& sounds) {
    // The copy's address identifies the line, so two lines with the same names remain separate
    // handles.
    auto line = std::make_shared<const std::vector<std::string>>(sounds);
    _soundLines.push_back(line);
    engine::TimeSpan t = startTimeOffset;
    for (const std::string& name : *line) {
        engine::AudioSource* source = LoadSound(name);
        if (!source || !source->GetClip()) continue;
        // Must pass false: stopping all sounds here would cancel the earlier ones of this line and
        // clear _soundLines, making the returned handle useless.
        DeferredSoundPlay(source, t, false);
        t += GetSoundDuration(*source) + offset;
    }
    return line;
}

// Stops by name, so a sound of the line that was also started on its own stops as well. A handle
// already dropped by StopAllSounds or Clear does nothing.
void MediaPlayerBase::StopSoundsLine(const SoundLine& soundsLine) {
    auto it = std::find(_soundLines.begin(), _soundLines.end(), soundsLine);
    if (it == _soundLines.end()) return;
    for (const std::string& name : *soundsLine)
        StopSound(name);
    _soundLines.erase(it);
}

// Asking for a length loads the sound if needed and leaves its source in the map.
engine::TimeSpan MediaPlayerBase::GetSoundDuration(const std::string& soundFileName) {
    engine::AudioSource* source = LoadSound(soundFileName);
    return source ? GetSoundDuration(*source) : engine::TimeSpan(0);
}

engine::TimeSpan MediaPlayerBase::GetSoundDuration(const engine::AudioSource& audioSource) {
    return audioSource.GetClip() ? engine::TimeSpan(audioSource.GetClip()->GetLength())
                                 : engine::TimeSpan(0);
}

// Each source is destroyed through its own scene, so this works even when the root is gone.
// Unloading comes last because the sources hold the clips.
void MediaPlayerBase::Clear() {
    for (auto& [name, ref] : NameSoundMap)
        if (engine::AudioSource* source = ref.Get()) source->GetScene().Destroy(*source);
    NameSoundMap.clear();
    _soundLines.clear();
    if (ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader.get())
        loader->UnloadUnusedAssets();
}

} // namespace orvanta
