#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
} // namespace engine

namespace orvanta {

// Sound effects by name: each sound is loaded once through the registry's resource loader
// from the sounds path + name and gets its own audio source on the root, so playing a sound
// that already plays restarts it. Plain, delayed and chained playback ("sound lines").
//
// A sound whose clip cannot be loaded still gets a source, without a clip: playing it is
// silent, and LoadSound tries the load again next time.
class MediaPlayerBase {
public:
    using SoundLine = std::shared_ptr<const std::vector<std::string>>;

    MediaPlayerBase(engine::SceneObject& root, std::string soundsPath);
    virtual ~MediaPlayerBase();
    MediaPlayerBase(const MediaPlayerBase&) = delete;
    MediaPlayerBase& operator=(const MediaPlayerBase&) = delete;

    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> NameSoundMap;
    engine::TimeSpan OffsetTime = engine::Milliseconds(500); // gap between the sounds of a line

    // Muting stops every sound first; while muted nothing starts.
    virtual bool GetIsMuted() const { return _isMuted; }
    virtual void SetIsMuted(bool muted);

    virtual engine::AudioSource* LoadSound(const std::string& soundFileName);
    virtual engine::AudioSource* LoadSound(const std::shared_ptr<engine::AudioClip>& audioClip);
    virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
    virtual engine::AudioSource* CacheAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip,
                                                const std::string& soundFileName);
    virtual void TuneAudioSource(engine::AudioSource& audioSource, float volume, bool autoPlay,
                                 bool isLooped, float panLevel);
    virtual void StopSound(const std::string& soundFileName);
    virtual void StopSound(const std::shared_ptr<engine::AudioClip>& audioClip);
    virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& audioClip,
                           bool isStopAllSounds = true, bool isLooped = false);
    virtual void PlaySound(const std::string& soundFileName, bool isStopAllSounds = true,
                           bool isLooped = false);
    virtual void PlaySound(engine::AudioSource* audioSource);
    virtual void InnerPlay(engine::AudioSource& audioSource);
    virtual void DeferredSoundPlay(engine::AudioSource* audioSource, engine::TimeSpan timeSpan,
                                   bool isStopAllSounds);

    void PlaySound(const char* soundFileName, bool isStopAllSounds = true, bool isLooped = false) {
        PlaySound(std::string(soundFileName), isStopAllSounds, isLooped);
    }
    // Every source in the map; the sound lines are forgotten. Music is not in the map.
    void StopAllSounds();
    void DeferredSoundPlay(const std::string& soundFileName, engine::TimeSpan timeSpan,
                           bool isStopAllSounds = true);
    void DeferredSoundPlay(const std::string& soundFileName, int milliseconds,
                           bool isStopAllSounds = true);

    // Schedules the sounds one after another, each `offset` after the end of the one before.
    // A sound that cannot be loaded takes no time; the rest still play.
    SoundLine PlaySoundsLine(const std::vector<std::string>& sounds);
    SoundLine PlaySoundsLine(engine::TimeSpan startTimeOffset,
                             const std::vector<std::string>& sounds);
    SoundLine PlaySoundsLine(engine::TimeSpan startTimeOffset, engine::TimeSpan offset,
                             const std::vector<std::string>& sounds);
    // Stops the line's sounds, if the line has not been forgotten since.
    void StopSoundsLine(const SoundLine& soundsLine);

    // Zero when the sound cannot be loaded.
    engine::TimeSpan GetSoundDuration(const std::string& soundFileName);
    static engine::TimeSpan GetSoundDuration(const engine::AudioSource& audioSource);

    // Destroys every source, forgets the lines and lets the loader drop what nothing uses.
    void Clear();

protected:
    engine::SceneObject* GetRoot() const { return _root.Get(); }
    void ForgetSoundLines() { _soundLines.clear(); }

private:
    engine::Ref<engine::SceneObject> _root;
    bool _isMuted = false;
    std::vector<SoundLine> _soundLines;
    std::string _soundsPath;
};

} // namespace orvanta
